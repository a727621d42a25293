import { describe, expect, it } from 'vitest';
import { withApp } from './harness';

describe('the built document', () => {
  it('boots under its content policy and mounts its root into #app without errors', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      const response = await page.goto(`${server.origin}/`);
      expect(response?.headers()['content-security-policy']).toContain("default-src 'none'");

      await page.locator('#app > *').first().waitFor();
      expect(await page.locator('#app').evaluate((app) => app.childElementCount)).toBeGreaterThan(
        0,
      );
      expect(await page.title()).toBe('Sorn Voice');
      // Fonts and icons load from the document's own files under the policy.
      await page.evaluate(() => document.fonts.ready);
      expect(problems).toEqual([]);
    });
  });

  it('answers an unknown path with the entry page, as the host does', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.goto(`${server.origin}/settings`);
      await page.locator('#app > *').first().waitFor();
      expect(problems).toEqual([]);
    });
  });
});

describe('the content policy in the browser', () => {
  it('blocks inline script, eval and fetch, and allows blob: media of the document', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.goto(`${server.origin}/`);
      await page.locator('#app > *').first().waitFor();

      const seen = await page.evaluate(async () => {
        const probe = window as unknown as { inlineRan?: boolean };
        const script = document.createElement('script');
        script.textContent = 'window.inlineRan = true;';
        document.body.append(script);

        // The devtools protocol lifts the eval ban while its own evaluation runs, so try it from a
        // task of the page instead.
        const evalRan = await new Promise<boolean>((done) =>
          setTimeout(() => {
            try {
              done((0, eval)('true') === true);
            } catch {
              done(false);
            }
          }, 0),
        );

        const fetched = await fetch('/index.html').then(
          () => true,
          () => false,
        );

        // A one-sample silent WAV assembled in memory, played from a blob: URL.
        const wav = new Uint8Array([
          82, 73, 70, 70, 38, 0, 0, 0, 87, 65, 86, 69, 102, 109, 116, 32, 16, 0, 0, 0, 1, 0, 1, 0,
          64, 31, 0, 0, 128, 62, 0, 0, 2, 0, 16, 0, 100, 97, 116, 97, 2, 0, 0, 0, 0, 0,
        ]);
        const audio = new Audio(URL.createObjectURL(new Blob([wav], { type: 'audio/wav' })));
        const blobPlayable = await new Promise<boolean>((done) => {
          audio.addEventListener('loadedmetadata', () => done(true), { once: true });
          audio.addEventListener('error', () => done(false), { once: true });
        });
        return { inlineRan: probe.inlineRan === true, evalRan, fetched, blobPlayable };
      });

      expect(seen).toEqual({
        inlineRan: false,
        evalRan: false,
        fetched: false,
        blobPlayable: true,
      });
      // Each blocked attempt is reported as a violation: proof the policy, not luck, stopped it.
      expect(problems.filter((p) => p.includes('content policy violation'))).toEqual(
        expect.arrayContaining([
          expect.stringContaining('script-src'),
          expect.stringContaining('connect-src'),
        ]),
      );
    });
  });
});
