import { hostBridge } from '../runtime/host-bridge';

/**
 * Until the vault root takes over closing, a close request from the window closes it at once:
 * there is nothing unsaved to flush yet.
 */
export function listenForCloseRequest(target: Window): () => void {
  const onClose = (): void => {
    const bridge = hostBridge(target);
    if (bridge) void bridge.invoke('vandu_window', { action: 'close' });
  };
  target.addEventListener('vandu-close-request', onClose);
  return () => target.removeEventListener('vandu-close-request', onClose);
}
