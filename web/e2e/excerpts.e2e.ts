import AxeBuilder from '@axe-core/playwright';
import { execFileSync } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Download, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { shellShown, withApp } from './harness';

// A memo recorded with the fake microphone: a named range of it is saved, downloaded as a WAV file decoded in the
// page, and the file read back; its comments download as JSON; the panels pass axe.

async function saved(download: Promise<Download>, dir: string, name: string): Promise<Buffer> {
  const path = join(dir, name);
  await (await download).saveAs(path);
  return readFile(path);
}

function wavFields(bytes: Buffer) {
  const dataSize = bytes.readUInt32LE(40);
  const list = 44 + dataSize;
  const commentSize = bytes.readUInt32LE(list + 16);
  const pcm = new Int16Array(bytes.buffer.slice(bytes.byteOffset + 44, bytes.byteOffset + list));
  return {
    riff: bytes.toString('latin1', 0, 4),
    wave: bytes.toString('latin1', 8, 16),
    channels: bytes.readUInt16LE(22),
    rate: bytes.readUInt32LE(24),
    byteRate: bytes.readUInt32LE(28),
    blockAlign: bytes.readUInt16LE(32),
    frames: dataSize / 4,
    info: bytes.toString('latin1', list, list + 4) + bytes.toString('latin1', list + 8, list + 16),
    comment: bytes.toString('utf8', list + 20, list + 20 + commentSize - 1),
    silent: pcm.every((sample) => sample === 0),
    channelsEqual: pcm.every((sample, at) => at % 2 === 1 || sample === pcm[at + 1]),
  };
}

const soxi = (flag: string, file: string): string =>
  execFileSync('soxi', [flag, file], { encoding: 'utf8' }).trim();

async function panelViolations(page: Page): Promise<string[]> {
  const { violations } = await new AxeBuilder({ page })
    .include('.orbo-recording-exports')
    .analyze();
  return violations.flatMap((violation) =>
    violation.nodes.map((node) => `${violation.id}: ${node.target.join(' ')}`),
  );
}

describe('excerpts of a recording', () => {
  it('saves a range, downloads it as a WAV file decoded in the page, and exports the comments', async () => {
    const dir = await mkdtemp(join(tmpdir(), 'excerpts-e2e-'));
    try {
      await withApp(async ({ server, browser }) => {
        const { page, problems } = await browser.newPage();
        await page.setViewportSize({ width: 1280, height: 900 });
        await page.goto(`${server.origin}/#/notes`);
        await shellShown(page);

        await page.getByRole('button', { name: 'Record voice memo' }).click();
        await page.getByRole('timer', { name: /^Recorded 0:0[4-9]$/ }).waitFor({ timeout: 30_000 });
        await page.getByRole('button', { name: 'Stop', exact: true }).click();
        await page.getByText('On this device only').waitFor();
        await expect
          .poll(() => page.getByRole('button', { name: 'Play', exact: true }).isEnabled(), {
            timeout: 15_000,
          })
          .toBe(true);

        // The comments export names the recording; its id is what the WAV file must carry.
        await page.getByText('Export comments', { exact: true }).click();
        const exportPanel = page.locator('.orbo-comments-export');
        const exportButton = exportPanel.getByRole('button', { name: 'Download comments' });
        expect(await exportButton.isEnabled()).toBe(false);
        await exportPanel.getByLabel('Format').selectOption('json');
        await exportPanel
          .getByLabel('This download is an unencrypted copy outside the vault.')
          .check();
        const commentsFile = page.waitForEvent('download');
        await exportButton.click();
        expect((await commentsFile).suggestedFilename()).toBe('sorn-voice-comments.json');
        const comments = JSON.parse(
          (await saved(commentsFile, dir, 'comments.json')).toString('utf8'),
        ) as { version: number; recording: string; duration: number; comments: unknown[] };
        expect(comments.version).toBe(1);
        expect(comments.recording).toMatch(/^[a-z]+:[0-9a-z]{26}$/);
        expect(comments.duration).toBeGreaterThanOrEqual(3000);
        await expect
          .poll(() =>
            exportPanel
              .getByLabel('This download is an unencrypted copy outside the vault.')
              .isChecked(),
          )
          .toBe(false);

        // A range past the recording's end is refused in the panel; one inside it is saved.
        await page.getByText('Audio excerpts', { exact: true }).click();
        const panel = page.locator('.orbo-excerpts');
        const save = panel.getByRole('button', { name: 'Save excerpt range' });
        expect(await save.isEnabled()).toBe(false);
        await panel.getByLabel('Name').fill('Harbour');
        await panel.getByLabel('End seconds').fill('600');
        await save.click();
        await panel
          .getByRole('alert')
          .filter({ hasText: 'Excerpt extends beyond the recording' })
          .waitFor();
        await panel.getByLabel('Start seconds').fill('1');
        await panel.getByLabel('End seconds').fill('3');
        await save.click();
        await panel.getByText('1–3s').waitFor();
        expect(await panel.getByLabel('Name').inputValue()).toBe('');
        expect(await panelViolations(page)).toEqual([]);

        // Downloads wait for the acknowledgement, which each download clears again.
        const download = panel.getByRole('button', { name: 'Download WAV excerpt' });
        expect(await download.isEnabled()).toBe(false);
        const acknowledgement = panel.getByLabel(
          'WAV downloads are unencrypted copies outside this vault.',
        );
        await acknowledgement.check();
        const wavFile = page.waitForEvent('download');
        await download.click();
        expect((await wavFile).suggestedFilename()).toBe('sorn-voice-excerpt.wav');
        const bytes = await saved(wavFile, dir, 'excerpt.wav');
        expect(wavFields(bytes)).toEqual({
          riff: 'RIFF',
          wave: 'WAVEfmt ',
          channels: 2,
          rate: 48000,
          byteRate: 192000,
          blockAlign: 4,
          frames: 96000,
          info: 'LISTINFOICMT',
          comment: `Sorn Voice source ${comments.recording}; range 1000-3000 ms; Harbour`,
          silent: false,
          // The fake microphone is mono, written to both channels.
          channelsEqual: true,
        });
        await expect.poll(() => acknowledgement.isChecked()).toBe(false);
        if (process.env.CI || hasSoxi()) {
          const path = join(dir, 'excerpt.wav');
          expect([soxi('-c', path), soxi('-r', path), soxi('-s', path)]).toEqual([
            '2',
            '48000',
            '96000',
          ]);
        }

        // The range opens in the player, and goes again.
        await panel.getByRole('button', { name: 'Open in original' }).click();
        await expect
          .poll(async () =>
            Number(
              await page.getByRole('slider', { name: 'Position' }).getAttribute('aria-valuenow'),
            ),
          )
          .toBe(1000);
        await panel.getByRole('button', { name: 'Remove range' }).click();
        await panel.getByText('1–3s').waitFor({ state: 'detached' });
        expect(await panelViolations(page)).toEqual([]);
        expect(problems).toEqual([]);
      });
    } finally {
      await rm(dir, { recursive: true, force: true });
    }
  }, 120_000);
});

function hasSoxi(): boolean {
  try {
    execFileSync('sh', ['-c', 'command -v soxi'], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}
