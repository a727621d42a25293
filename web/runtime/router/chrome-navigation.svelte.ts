// The desktop chrome draws Back and Forward buttons of its own (the title bar the host injects). The workspace
// feeds them from the router: once on mount, again whenever the chrome announces itself later, and on every change
// of what is possible.

import { TITLEBAR_GLOBAL, TITLEBAR_READY_EVENT } from '../bridge-contract';

export { TITLEBAR_GLOBAL, TITLEBAR_READY_EVENT };

export interface NavigationRecord {
  readonly canBack: boolean;
  readonly canForward: boolean;
  readonly back: () => void;
  readonly forward: () => void;
}

export interface TitlebarController {
  setNavigation(navigation: NavigationRecord): void;
}

/** What the chrome navigation needs of the router. */
export interface NavigationSource {
  readonly canBack: boolean;
  readonly canForward: boolean;
  back(): void;
  forward(): void;
}

/** The chrome's controller when the host has injected one. */
export function titlebar(target: Window): TitlebarController | null {
  const candidate: unknown = Reflect.get(target, TITLEBAR_GLOBAL);
  if (typeof candidate !== 'object' || candidate === null) return null;
  const setNavigation: unknown = Reflect.get(candidate, 'setNavigation');
  return typeof setNavigation === 'function' ? (candidate as TitlebarController) : null;
}

const ignore = (): void => undefined;

/** Connects the chrome's Back and Forward to the router; returns the function that disconnects. */
export function connectChromeNavigation(source: NavigationSource, target: Window): () => void {
  let record: NavigationRecord = {
    canBack: source.canBack,
    canForward: source.canForward,
    back: () => source.back(),
    forward: () => source.forward(),
  };
  const send = (): void => {
    try {
      titlebar(target)?.setNavigation(record);
    } catch {
      // The chrome is decoration: the page bar has its own Back and Forward.
    }
  };
  const onReady = (): void => send();

  send();
  target.addEventListener(TITLEBAR_READY_EVENT, onReady);
  const stopFollowing = $effect.root(() => {
    $effect(() => {
      const { canBack, canForward } = source;
      if (canBack === record.canBack && canForward === record.canForward) return;
      record = { ...record, canBack, canForward };
      send();
    });
  });

  return () => {
    target.removeEventListener(TITLEBAR_READY_EVENT, onReady);
    stopFollowing();
    record = { canBack: false, canForward: false, back: ignore, forward: ignore };
    send();
  };
}
