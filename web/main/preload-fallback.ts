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

/**
 * Fetches a module the way the browser would for a `crossorigin` preload link. A plain preload link as a script
 * goes through the content policy's script rule (its own origin), where `fetch` would be refused by the closed
 * connect rule; a failed preload changes nothing.
 */
export function fetchModule(doc: Document, href: string): void {
  const link = doc.createElement('link');
  link.rel = 'preload';
  link.as = 'script';
  link.crossOrigin = '';
  link.href = href;
  doc.head.append(link);
}
