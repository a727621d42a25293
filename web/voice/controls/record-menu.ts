import type { MenuItem, MenuOptions, MenuPoint } from '../../runtime/index';

// The "Record" menu: a memo or a meeting. While a recording is live the menu gives way to the recording bar.

export const RECORD_MENU: MenuOptions = { label: 'Record', minWidth: 240 };

export interface RecordChoices {
  readonly memo: () => unknown;
  readonly meeting: () => unknown;
}

export function recordMenuItems(choices: RecordChoices): MenuItem[] {
  return [
    { id: 'memo', label: 'Voice memo', icon: 'mic', run: choices.memo },
    { id: 'meeting', label: 'Meeting…', icon: 'users', run: choices.meeting },
    { id: 'separator', label: '', separator: true },
    { id: 'hint', label: 'Recording others? Use Meeting.', group: true },
  ];
}

/** Where the menu opens: 96 px from the top, half the window width less 120 px from the left, at least 8. */
export function recordMenuPoint(windowWidth: number): MenuPoint {
  return { x: Math.max(8, windowWidth / 2 - 120), y: 96 };
}

/** The element that had the focus gets it back once a memo has started from the menu. */
export function returningFocus(doc: Document): () => void {
  const before = doc.activeElement;
  return () => {
    if (before instanceof HTMLElement && before.isConnected) before.focus();
  };
}
