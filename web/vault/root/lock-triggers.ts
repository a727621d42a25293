// The window events that lock the vault or count as activity. The root decides what each one does; this only
// connects the events to it.

/** The part of the vault root the events reach. */
export interface LockTriggerTarget {
  activity(): void;
  tick(): void;
  /** Answers whether the press was taken (the vault locked). */
  lockKey(): boolean;
  visibility(hidden: boolean): unknown;
  pageHide(): unknown;
}

export interface LockTriggerEnvironment {
  readonly window: Window;
  readonly document: Document;
  /** Runs `tick` every `ms`; returns the stopper. */
  readonly every: (tick: () => void, ms: number) => () => void;
  readonly checkEvery: number;
}

/** Ctrl or ⌘ with Shift and L, in either case. */
export function isLockPress(
  event: Pick<KeyboardEvent, 'key' | 'ctrlKey' | 'metaKey' | 'shiftKey' | 'altKey'>,
): boolean {
  return (
    (event.ctrlKey || event.metaKey) &&
    event.shiftKey &&
    !event.altKey &&
    event.key.toLowerCase() === 'l'
  );
}

/** Installs the listeners and the inactivity check; returns the function that removes them all. */
export function watchLockTriggers(
  root: LockTriggerTarget,
  env: LockTriggerEnvironment,
): () => void {
  const { window: view, document: doc } = env;
  const onPointer = (): void => root.activity();
  const onKey = (event: KeyboardEvent): void => {
    root.activity();
    if (isLockPress(event) && root.lockKey()) {
      event.preventDefault();
      event.stopPropagation();
    }
  };
  const onVisibility = (): void => void root.visibility(doc.visibilityState === 'hidden');
  const onPageHide = (): void => void root.pageHide();

  // Capture: a press counts as activity and the lock keys win even where a component stops the event.
  view.addEventListener('pointerdown', onPointer, { capture: true });
  view.addEventListener('keydown', onKey, { capture: true });
  doc.addEventListener('visibilitychange', onVisibility);
  view.addEventListener('pagehide', onPageHide);
  const stopTicking = env.every(() => root.tick(), env.checkEvery);
  return () => {
    view.removeEventListener('pointerdown', onPointer, { capture: true });
    view.removeEventListener('keydown', onKey, { capture: true });
    doc.removeEventListener('visibilitychange', onVisibility);
    view.removeEventListener('pagehide', onPageHide);
    stopTicking();
  };
}
