import type { KeyMap } from '../../runtime/index';

// The keys of a list whose rows take the focus one at a time (the calendar's todo lane): each acts on the focused
// row and declines, so the key goes on, when no row has the focus.

export interface RowKeyActions {
  /** Moves the focus to the next (1) or previous (-1) row. */
  readonly step: (by: 1 | -1) => void;
  readonly edit: (id: string, row: HTMLElement) => void;
  readonly toggle: (id: string, row: HTMLElement) => void;
  readonly when: (id: string, row: HTMLElement) => void;
  readonly snooze: (id: string, row: HTMLElement) => void;
  readonly remove: (id: string, row: HTMLElement) => void;
  readonly menu: (id: string, row: HTMLElement) => void;
}

/** The focused row; keys pressed on a control inside a row (its check, its menu button) stay that control's. */
function rowOf(event: KeyboardEvent): { id: string; row: HTMLElement } | null {
  const row = event.target;
  if (!(row instanceof HTMLElement)) return null;
  const id = row.dataset.todo;
  return id ? { id, row } : null;
}

export function rowListKeys(actions: RowKeyActions): KeyMap {
  const onRow =
    (run: (id: string, row: HTMLElement) => void) =>
    (event: KeyboardEvent): boolean | void => {
      const found = rowOf(event);
      if (!found) return false;
      run(found.id, found.row);
    };
  const step = (by: 1 | -1) => onRow(() => actions.step(by));
  const menu = onRow(actions.menu);
  return {
    j: step(1),
    arrowdown: step(1),
    k: step(-1),
    arrowup: step(-1),
    enter: onRow(actions.edit),
    e: onRow(actions.edit),
    d: onRow(actions.toggle),
    x: onRow(actions.toggle),
    w: onRow(actions.when),
    h: onRow(actions.snooze),
    'mod+backspace': onRow(actions.remove),
    '.': menu,
    'shift+f10': menu,
    contextmenu: menu,
  };
}
