// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { fetchModule, preloadModulesFallback } from './preload-fallback';

function preloadLink(href: string): HTMLLinkElement {
  const link = document.createElement('link');
  link.rel = 'modulepreload';
  link.href = href;
  return link;
}

afterEach(() => {
  document.head.replaceChildren();
});

describe('the module preload fallback', () => {
  it('does nothing where the webview preloads modules itself', () => {
    document.head.append(preloadLink('/assets/a.js'));
    const fetched: string[] = [];
    expect(
      preloadModulesFallback(
        document,
        (href) => fetched.push(href),
        () => true,
      ),
    ).toBeNull();
    expect(fetched).toEqual([]);
  });

  it('fetches present and later preload links once each', async () => {
    document.head.append(preloadLink('/assets/a.js'), preloadLink('/assets/a.js'));
    const style = document.createElement('link');
    style.rel = 'stylesheet';
    style.href = '/assets/a.css';
    document.head.append(style);
    const fetched: string[] = [];
    const stop = preloadModulesFallback(
      document,
      (href) => fetched.push(href),
      () => false,
    );
    document.head.append(preloadLink('/assets/b.js'));
    await Promise.resolve();
    stop?.();
    document.head.append(preloadLink('/assets/c.js'));
    await Promise.resolve();
    expect(fetched.map((href) => new URL(href).pathname)).toEqual(['/assets/a.js', '/assets/b.js']);
  });
});

describe('fetching a module by hand', () => {
  it('adds a script preload link, which the content policy allows where fetch is refused', () => {
    fetchModule(document, '/assets/a.js');
    const links = [...document.head.querySelectorAll('link')];
    expect(links.map((link) => [link.rel, link.as, link.crossOrigin])).toEqual([
      ['preload', 'script', ''],
    ]);
    expect(new URL(links[0]?.href ?? '').pathname).toBe('/assets/a.js');
  });
});
