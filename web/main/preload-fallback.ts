// Module preload links let the webview fetch the entry's static imports in parallel. A webview without native
// support ignores them, so there each link is fetched once by hand, including links added later.

export type PreloadFetch = (href: string) => void;

function supportsModulePreload(doc: Document): boolean {
  try {
    return doc.createElement('link').relList.supports('modulepreload');
  } catch {
    return false;
  }
}

/**
 * Fetches every `modulepreload` link of the document and of later additions, unless the webview preloads modules
 * itself. Returns the function that stops watching, or null when nothing needed doing.
 */
export function preloadModulesFallback(
  doc: Document,
  fetchModule: PreloadFetch,
  supported: (doc: Document) => boolean = supportsModulePreload,
): (() => void) | null {
  if (supported(doc)) return null;
  const seen = new Set<string>();
  const preload = (node: Node): void => {
    if (!(node instanceof HTMLLinkElement) || node.rel !== 'modulepreload' || !node.href) return;
    if (seen.has(node.href)) return;
    seen.add(node.href);
    fetchModule(node.href);
  };
  for (const link of doc.querySelectorAll('link[rel="modulepreload"]')) preload(link);
  const observer = new MutationObserver((mutations) => {
    for (const mutation of mutations) for (const node of mutation.addedNodes) preload(node);
  });
  observer.observe(doc, { childList: true, subtree: true });
  return () => observer.disconnect();
}

/** Fetches a module the way the browser would for a `crossorigin` preload link; failures change nothing. */
export function fetchModule(href: string): void {
  void fetch(href, { credentials: 'same-origin' }).catch(() => undefined);
}
