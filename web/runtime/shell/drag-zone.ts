import { FRAME_COMMAND, type FrameAction } from '../bridge-contract';
import { hostBridge, type HostBridge } from '../host-bridge';

// The workspace's heading rows act as the window's title bar: pressing moves the window, a double press toggles
// maximised. Only in the desktop host; in a plain browser nothing happens.

export const WINDOW_CONTROL_FAILED = 'Window control unavailable. Use the desktop window menu.';
export { FRAME_COMMAND };

const NOT_FOR_DRAGGING = 'button, a, [role="tablist"]';

export interface DragZoneOptions {
  /** Tells the user a window command failed. */
  readonly failed: (message: string) => void;
  readonly bridge?: () => HostBridge | null;
}

/** Handles one mouse press on a drag zone; true when it went to the host. */
export function pressDragZone(event: MouseEvent, options: DragZoneOptions): boolean {
  if (event.button !== 0) return false;
  const bridge = (options.bridge ?? (() => hostBridge()))();
  if (!bridge) return false;
  const target = event.target;
  if (target instanceof Element && target.closest(NOT_FOR_DRAGGING)) return false;
  event.preventDefault();
  const action: FrameAction = event.detail === 2 ? 'toggle-maximize' : 'drag';
  void bridge.invoke(FRAME_COMMAND, { action }).catch(() => options.failed(WINDOW_CONTROL_FAILED));
  return true;
}

/** `pressDragZone` as an element action. */
export function dragZone(
  element: HTMLElement,
  options: DragZoneOptions,
): { update(next: DragZoneOptions): void; destroy(): void } {
  let current = options;
  const onPress = (event: MouseEvent): void => void pressDragZone(event, current);
  element.addEventListener('mousedown', onPress);
  return {
    update(next) {
      current = next;
    },
    destroy() {
      element.removeEventListener('mousedown', onPress);
    },
  };
}
