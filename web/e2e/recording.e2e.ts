import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { newProfile, openBrowser, type BrowserSession, type Profile } from './harness';
import type { ProbePage } from './harness';
import type { RecordingProbe, RecordingReport } from './probes/recording-probe';
import { serveRecordingProbePage } from './probes/recording-probe-page';

// Recording in Chromium with its fake microphone playing the speech sample: real MediaRecorder chunks, encrypted
// into the page's IndexedDB through the vault's audio store, and the timeline the runtime writes for them.

let probePage: ProbePage;
beforeAll(async () => {
  probePage = await serveRecordingProbePage();
}, 120_000);
afterAll(() => probePage.close());

async function withPage(body: (page: Page) => Promise<void>): Promise<void> {
  const profile: Profile = await newProfile();
  let browser: BrowserSession | undefined;
  try {
    browser = await openBrowser(profile);
    const { page, problems } = await browser.newPage();
    await page.goto(`${probePage.server.origin}/`);
    await ready(page);
    await body(page);
    expect(problems).toEqual([]);
  } finally {
    await browser?.close();
    await profile.remove();
  }
}

const ready = (page: Page): Promise<unknown> =>
  page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');

function probe<K extends keyof RecordingProbe>(
  page: Page,
  name: K,
  ...args: Parameters<RecordingProbe[K]>
): Promise<Awaited<ReturnType<RecordingProbe[K]>>> {
  return page.evaluate(
    ([name, args]) => {
      const target = (
        globalThis as unknown as { recordingProbe: Record<string, (...a: unknown[]) => unknown> }
      ).recordingProbe;
      return target[name as string]!(...(args as unknown[]));
    },
    [name, args] as const,
  ) as Promise<Awaited<ReturnType<RecordingProbe[K]>>>;
}

/** Waits until the runtime has recorded at least `ms`. */
const recordedAtLeast = (page: Page, ms: number): Promise<unknown> =>
  page.waitForFunction(
    (ms) =>
      (globalThis as unknown as { recordingProbe: RecordingProbe }).recordingProbe.recordedMs() >=
      ms,
    ms,
    { timeout: 30_000 },
  );

function expectWholeSegments(recording: RecordingReport): void {
  expect(recording.segments.length).toBeGreaterThan(0);
  for (const segment of recording.segments) {
    expect(segment.bytes).toBeGreaterThan(0);
    expect(segment.sha256).toBe(segment.storedSha256);
    expect(segment.bytes).toBe(segment.storedBytes);
  }
}

describe('recording in Chromium', () => {
  it('records a memo of about nine seconds in three chunks, with its mark, digest and stop toast', async () => {
    await withPage(async (page) => {
      expect(await probe(page, 'start', 'memo')).toBe(true);
      await recordedAtLeast(page, 3000);
      await probe(page, 'mark', 'the harbour');
      await recordedAtLeast(page, 9000);
      await probe(page, 'stop');
      expect(await probe(page, 'phase')).toBe('idle');

      const [recording] = await probe(page, 'report');
      expect(recording).toMatchObject({ status: 'local', kind: 'memo', marks: 1, chunks: 3 });
      expectWholeSegments(recording!);
      expect(recording!.segments).toHaveLength(1);
      expect(recording!.segments[0]).toMatchObject({ n: 0, mime: 'audio/webm', storedChunks: 3 });
      expect(recording!.ms).toBeGreaterThanOrEqual(9000);
      expect(recording!.ms).toBeLessThan(10_000);
      expect(await probe(page, 'toasts')).toEqual(['Saved voice memo · 0:09']);
    });
  });

  it('recovers a recording cut off by a reload as interrupted, its segment rebuilt from the chunks', async () => {
    await withPage(async (page) => {
      expect(await probe(page, 'start', 'memo')).toBe(true);
      const [started] = await probe(page, 'report');
      await expect
        .poll(() => probe(page, 'savedMs', started!.id), { timeout: 30_000, interval: 250 })
        .toBeGreaterThanOrEqual(8000);
      page.on('dialog', (dialog) => void dialog.accept());
      await page.reload();
      await ready(page);
      expect((await probe(page, 'report'))[0]?.status).toBe('recording');

      await probe(page, 'recover');
      const [recovered] = await probe(page, 'report');
      expect(recovered).toMatchObject({ id: started!.id, status: 'interrupted' });
      expect(recovered!.chunks).toBeGreaterThanOrEqual(2);
      expectWholeSegments(recovered!);
      expect(recovered!.segments[0]).toMatchObject({
        n: 0,
        mime: 'audio/webm',
        ms: 4000 * recovered!.segments[0]!.storedChunks,
      });
    });
  });

  it('records a meeting with everyone’s consent', async () => {
    await withPage(async (page) => {
      expect(await probe(page, 'start', 'meeting')).toBe(true);
      await recordedAtLeast(page, 1000);
      await probe(page, 'stop');
      const [meeting] = await probe(page, 'report');
      expect(meeting).toMatchObject({
        kind: 'meeting',
        status: 'local',
        consent: 'Everyone agreed to recording',
      });
      expect(await probe(page, 'toasts')).toEqual([
        expect.stringMatching(/^Saved meeting · 0:01$/),
      ]);
    });
  });
});
