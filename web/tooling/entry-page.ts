import type { Plugin } from 'vite';

/**
 * Writes the entry page in its fixed order: charset, viewport, the content policy as a meta
 * element, icons, title, the one module script, its preloads, the stylesheets, then the mount point.
 * Vite's own order differs, so the head is rebuilt from the tags it produced.
 */
export function entryPage(options: { title: string; policy: string }): Plugin {
  return {
    name: 'sorn-entry-page',
    enforce: 'post',
    transformIndexHtml: {
      order: 'post',
      handler(html) {
        const tags = (pattern: RegExp): string[] => html.match(pattern) ?? [];
        const scripts = tags(/<script type="module"[^>]*><\/script>/g);
        const preloads = tags(/<link rel="modulepreload"[^>]*>/g);
        const styles = tags(/<link rel="stylesheet"[^>]*>/g);
        if (scripts.length !== 1) {
          throw new Error(`entry page: expected one module script, found ${scripts.length}`);
        }
        // The global stylesheet (the entry's own) goes last, after component styles.
        const ordered = [...styles.slice(1), ...styles.slice(0, 1)];
        const policy = options.policy.replaceAll('&', '&amp;').replaceAll('"', '&quot;');
        const head = [
          '<meta charset="UTF-8">',
          '<meta name="viewport" content="width=device-width, initial-scale=1, viewport-fit=cover">',
          `<meta http-equiv="Content-Security-Policy" content="${policy}">`,
          '<link rel="icon" type="image/png" sizes="32x32" href="/brand/icon-32.png">',
          '<link rel="icon" href="/brand/favicon.ico" sizes="any">',
          '<link rel="apple-touch-icon" href="/brand/apple-touch-icon.png">',
          `<title>${options.title}</title>`,
          ...scripts,
          ...preloads,
          ...ordered,
        ];
        return [
          '<!DOCTYPE html>',
          '<html lang="en" data-theme="light">',
          '<head>',
          ...head.map((line) => `  ${line}`),
          '</head>',
          '<body>',
          '  <div id="app"></div>',
          '</body>',
          '</html>',
          '',
        ].join('\n');
      },
    },
  };
}
