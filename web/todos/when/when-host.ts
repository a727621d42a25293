import type { TodoPorts } from '../views/ports';
import type { WhenMode } from './when-value';
import { showFloating } from './floating-host';
import WhenPopover from './WhenPopover.svelte';

// Opens the When picker for a todo at the element that asked for it (or at a point).

export interface WhenPickerRequest {
  /** The todo's id. */
  readonly id: string;
  readonly ports: TodoPorts;
  readonly anchor?: HTMLElement | null;
  readonly point?: { x: number; y: number };
  /** `reminder` opens on the reminder's own field, for a custom reminder. */
  readonly mode?: WhenMode;
  /** Where the picker goes; the document's body by default. */
  readonly target?: HTMLElement;
}

/** Shows the picker; the function returned closes it. */
export function openWhenPicker(request: WhenPickerRequest): () => void {
  return showFloating(
    WhenPopover,
    {
      id: request.id,
      ports: request.ports,
      anchor: request.anchor ?? null,
      point: request.point,
      mode: request.mode,
    },
    request.target,
  );
}
