import { connectReloadGuard, type ReloadObjection, type ReloadPorts } from '../records/index';

// When code of the document fails to load (the embedded document was replaced under a running page), the page
// reloads itself into the new document once that answers and nothing would be lost.

const RELOADED_MARK = 'sornReloadedForCode';
// A request that never settles would keep every later check from running.
const PROBE_TIMEOUT_MS = 10_000;

function reloadedMark(state: unknown): boolean {
  return typeof state === 'object' && state !== null && Reflect.get(state, RELOADED_MARK) === true;
}

/**
 * Asks whether the document answers by loading its own icon, fresh: the content policy allows no fetch, but images
 * from the document's origin load.
 */
function probeIcon(view: Window, doc: Document): Promise<boolean> {
  const link = doc.querySelector<HTMLLinkElement>('link[rel~="icon"]');
  const address = new URL(link?.href || '/favicon.ico', view.location.href);
  address.searchParams.set('reload-check', String(Date.now()));
  return new Promise((settle) => {
    const image = doc.createElement('img');
    const timer = view.setTimeout(() => done(false), PROBE_TIMEOUT_MS);
    function done(answered: boolean): void {
      view.clearTimeout(timer);
      image.onload = image.onerror = null;
      settle(answered);
    }
    image.onload = () => done(true);
    image.onerror = () => done(false);
    image.src = address.href;
  });
}

/** The window's own way of checking for the document and reloading into it, remembered in its history entry. */
export function documentReloadPorts(view: Window, doc: Document): ReloadPorts {
  return {
    probe: () => probeIcon(view, doc),
    reload: () => view.location.reload(),
    reloadedBefore: () => reloadedMark(view.history.state),
    rememberReload: () => {
      const state: unknown = view.history.state;
      const rest = typeof state === 'object' && state !== null ? { ...state } : {};
      view.history.replaceState({ ...rest, [RELOADED_MARK]: true }, '');
    },
    setInterval: (callback, ms) => view.setInterval(callback, ms),
    clearInterval: (handle) => view.clearInterval(handle as number),
  };
}

/** Connects the document's reload guard with the shell's and the features' objections; returns its stopper. */
export function watchCodeReload(
  ports: ReloadPorts,
  objections: readonly ReloadObjection[],
): () => void {
  const guard = connectReloadGuard(ports);
  for (const objection of objections) guard.object(objection);
  return () => guard.stop();
}
