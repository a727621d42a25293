import { showFloating } from '../when/floating-host';
import type { TodoPorts } from '../views/ports';
import AddReminderPopover from './AddReminderPopover.svelte';

// Opens the add-reminder popover for a record, under the element that asked for it or under the page's "More"
// button.

export interface AddReminderRequest {
  readonly id: string;
  readonly ports: TodoPorts;
  readonly anchor?: HTMLElement | null;
  readonly target?: HTMLElement;
}

/** The page bar's menu button, which the page action and the command open the popover under. */
export function pageMoreButton(doc: Document): HTMLElement | null {
  return doc.querySelector<HTMLElement>('.orbo-page-bar [aria-haspopup="menu"]');
}

export function openAddReminder(request: AddReminderRequest): () => void {
  return showFloating(
    AddReminderPopover,
    { id: request.id, ports: request.ports, anchor: request.anchor ?? null },
    request.target,
  );
}
