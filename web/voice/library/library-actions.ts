import type { LibraryView } from './library-views';
import { SAVING_BOOKMARKS, STILL_SAVING, STOP_FIRST, STOP_FIRST_DOT } from './library-texts';

// Which selection actions the row menus and the selection bar offer, with their words and why one is disabled.

export type SelectionOp = 'move' | 'archive' | 'restore' | 'trash' | 'untrash' | 'purge';
export type LibraryAction = SelectionOp | 'bookmark' | 'unbookmark';

export interface ActionState {
  readonly view: LibraryView;
  /** How many rows the action is for. */
  readonly count: number;
  readonly allBookmarked: boolean;
  /** Another selection action is running. */
  readonly busy: boolean;
  readonly bookmarksBusy: boolean;
  /** The live recording is among the rows. */
  readonly live: boolean;
}

export interface ActionEntry {
  readonly action: LibraryAction;
  readonly label: string;
  readonly icon: string;
  readonly danger?: true;
  /** The reason, when disabled. */
  readonly disabled?: string;
}

export type MenuEntry = ActionEntry | { readonly separator: true };

const bookmarkEntry = (state: ActionState, one: boolean): ActionEntry => {
  const label = state.allBookmarked
    ? one
      ? 'Remove bookmark'
      : 'Remove selected bookmarks'
    : one
      ? 'Bookmark recording'
      : 'Bookmark selected recordings';
  return {
    action: state.allBookmarked ? 'unbookmark' : 'bookmark',
    label,
    icon: 'bookmark',
    ...(state.bookmarksBusy ? { disabled: SAVING_BOOKMARKS } : {}),
  };
};

/** The selection actions of a row menu: singular words for one row. */
export function menuSelectionEntries(state: ActionState): MenuEntry[] {
  const one = state.count === 1;
  const blocked = state.busy ? STILL_SAVING : state.live ? STOP_FIRST_DOT : undefined;
  const gate = (entry: ActionEntry): ActionEntry =>
    blocked ? { ...entry, disabled: blocked } : entry;
  if (state.view === 'trash') {
    return [
      gate({
        action: 'untrash',
        label: one ? 'Restore recording' : 'Restore selected recordings',
        icon: 'undo',
      }),
      gate({
        action: 'purge',
        label: one ? 'Delete permanently…' : 'Delete selected recordings permanently…',
        icon: 'trash',
        danger: true,
      }),
    ];
  }
  const entries: MenuEntry[] = [bookmarkEntry(state, one)];
  if (state.view === 'bookmarks' && !one) return entries;
  const inArchive = state.view === 'archive';
  entries.push(
    { separator: true },
    gate({ action: 'move', label: one ? 'Move to…' : 'Move selected recordings…', icon: 'folder' }),
    gate({
      action: inArchive ? 'restore' : 'archive',
      label: inArchive
        ? one
          ? 'Restore recording'
          : 'Restore selected recordings'
        : one
          ? 'Archive recording'
          : 'Archive selected recordings',
      icon: inArchive ? 'undo' : 'archive',
    }),
    { separator: true },
    gate({
      action: 'trash',
      label: one ? 'Move to Trash' : 'Move selected recordings to Trash',
      icon: 'trash',
      danger: true,
    }),
  );
  return entries;
}

/** The selection bar's buttons; all disabled while an action runs. */
export function barEntries(state: ActionState): ActionEntry[] {
  const running = (entry: ActionEntry): ActionEntry =>
    state.busy ? { ...entry, disabled: STILL_SAVING } : entry;
  if (state.view === 'trash') {
    return [
      { action: 'untrash', label: 'Restore selected recordings', icon: 'undo' },
      {
        action: 'purge',
        label: 'Delete selected recordings permanently',
        icon: 'trash',
        danger: true,
      },
    ].map((entry) => running(entry as ActionEntry));
  }
  if (state.view === 'bookmarks') {
    return [
      running({
        action: 'unbookmark',
        label: 'Remove selected bookmarks',
        icon: 'bookmark',
        ...(state.bookmarksBusy ? { disabled: SAVING_BOOKMARKS } : {}),
      }),
    ];
  }
  const live = (entry: ActionEntry): ActionEntry =>
    running(state.live ? { ...entry, disabled: STOP_FIRST } : entry);
  const inArchive = state.view === 'archive';
  return [
    running(bookmarkEntry(state, false)),
    live({
      action: inArchive ? 'restore' : 'archive',
      label: inArchive ? 'Restore selected recordings' : 'Archive selected recordings',
      icon: inArchive ? 'undo' : 'archive',
    }),
    live({ action: 'move', label: 'Move selected recordings', icon: 'folder' }),
    live({
      action: 'trash',
      label: 'Move selected recordings to Trash',
      icon: 'trash',
      danger: true,
    }),
  ];
}

/** Where a finished action leaves the open page: archive, trash and purge take its recording away. */
export const leavesPage = (op: SelectionOp): boolean =>
  op === 'archive' || op === 'trash' || op === 'purge';
