import { realTimers, TimedQueue, type QueueTimers } from './timed-queue';

// Short messages at the corner of the window: at most the newest three, each for 6000 ms unless told otherwise.
// A toast of an undoable change offers Undo for as long as that change is the newest undoable one.

export const TOAST_LIMIT = 3;
export const TOAST_MS = 6000;
export const TOAST_MIN_REMAINING = 800;

export interface ToastAction {
  readonly label: string;
  readonly run: () => unknown;
}

export interface ToastOptions {
  /** The part of the text to emphasise; kept only when the text contains it. */
  readonly name?: string;
  /** The undoable transaction the toast's Undo button undoes. */
  readonly undoTx?: string;
  readonly action?: ToastAction;
  readonly tone?: 'error';
  /** Lifetime in milliseconds. */
  readonly ms?: number;
}

export interface Toast {
  readonly id: number;
  readonly text: string;
  readonly name?: string;
  readonly undoTx?: string;
  readonly action?: ToastAction;
  readonly tone?: 'error';
}

/** What the write pipeline installs: whether a transaction is the newest undoable one, and how to undo it. */
export interface ToastUndo {
  readonly isTop: (txId: string) => boolean;
  readonly undo: (txId: string) => unknown;
}

const NO_UNDO: ToastUndo = { isTop: () => false, undo: () => undefined };

export class ToastStore {
  list = $state.raw<readonly Toast[]>([]);
  #serial = 0;
  #undo: ToastUndo = NO_UNDO;
  readonly #queue: TimedQueue<Toast>;

  constructor(timers: QueueTimers = realTimers) {
    this.#queue = new TimedQueue<Toast>(
      { limit: TOAST_LIMIT, minRemaining: TOAST_MIN_REMAINING },
      timers,
      (items) => {
        this.list = items;
      },
    );
  }

  /** Installs the undo functions; returns the function that puts back the previous ones. */
  installUndo(undo: ToastUndo): () => void {
    const before = this.#undo;
    this.#undo = undo;
    return () => {
      this.#undo = before;
    };
  }

  toast(text: string, options: ToastOptions = {}): number {
    this.#serial += 1;
    const toast: Toast = {
      id: this.#serial,
      text,
      ...(options.name && text.includes(options.name) ? { name: options.name } : {}),
      ...(options.undoTx ? { undoTx: options.undoTx } : {}),
      ...(options.action ? { action: options.action } : {}),
      ...(options.tone === 'error' ? { tone: 'error' as const } : {}),
    };
    this.#queue.add(toast, options.ms ?? TOAST_MS);
    return toast.id;
  }

  dismissToast(id: number): void {
    this.#queue.dismiss(id);
  }

  pauseToast(id: number): void {
    this.#queue.pause(id);
  }

  resumeToast(id: number): void {
    this.#queue.resume(id);
  }

  /** Whether the toast's Undo is live; reactive where `isTop` is. */
  canUndo(toast: Toast): boolean {
    return toast.undoTx !== undefined && this.#undo.isTop(toast.undoTx);
  }

  undo(toast: Toast): void {
    if (!this.canUndo(toast) || toast.undoTx === undefined) return;
    this.dismissToast(toast.id);
    void this.#undo.undo(toast.undoTx);
  }

  runAction(toast: Toast): void {
    if (!toast.action) return;
    try {
      toast.action.run();
    } finally {
      this.dismissToast(toast.id);
    }
  }

  /** Back to no toasts (tests, and a workspace that unmounts). */
  reset(): void {
    this.#queue.clear();
  }
}

export const toasts = new ToastStore();

export const toast = (text: string, options?: ToastOptions): number => toasts.toast(text, options);
export const dismissToast = (id: number): void => toasts.dismissToast(id);
export const pauseToast = (id: number): void => toasts.pauseToast(id);
export const resumeToast = (id: number): void => toasts.resumeToast(id);
