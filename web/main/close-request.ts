import { CLOSE_REQUEST_EVENT, FRAME_COMMAND, hostBridge, type FrameAction } from '../runtime/index';

// The window's close request ("vandu-close-request", raised by the desktop chrome) goes to the vault root,
// which saves the workspace and then asks the host to close. Before the root has taken it over there is
// nothing unsaved, and the window closes at once.

export { CLOSE_REQUEST_EVENT };

const CLOSE: FrameAction = 'close';

type CloseHandler = () => unknown;

/** Asks the desktop host to close the window; rejects without a host. */
export function closeWindow(target: Window = window): Promise<unknown> {
  const bridge = hostBridge(target);
  if (!bridge) return Promise.reject(new Error('There is no desktop host to close the window.'));
  return bridge.invoke(FRAME_COMMAND, { action: CLOSE });
}

/** The window's close requests: closed at once until someone takes them over. */
export class CloseRequests {
  #handler: CloseHandler | null = null;

  /** The vault root takes the close requests over; returns the function that gives them back. */
  takeOver(next: CloseHandler): () => void {
    this.#handler = next;
    return () => {
      if (this.#handler === next) this.#handler = null;
    };
  }

  /** Installs the window's listener; returns its remover. */
  listen(target: Window): () => void {
    const onClose = (): void => {
      if (this.#handler) void this.#handler();
      else void closeWindow(target).catch(() => undefined);
    };
    target.addEventListener(CLOSE_REQUEST_EVENT, onClose);
    return () => target.removeEventListener(CLOSE_REQUEST_EVENT, onClose);
  }
}
