import type { WorkspaceState } from '../../records/index';
import { isTodoStatus, type TodoView } from '../model/index';
import {
  ALREADY_THERE,
  hoverLabel,
  isThere,
  moveCalls,
  moveText,
  NO_DROPS,
  VIEW_DROPS_ONLY,
  type Call,
  type Destination,
} from './destinations';
import { dropRanks } from './manual-order';

// What a drop onto an area of the todos page means. An area carries its drop key: a board column
// (`status:<s>`, `done`), a list group (`day:<d>`, `nodate`, `project:<id>` or `project:` for none, `status:<s>`,
// `done`, `keep` for a reorder) or a view in the pane; `refuse:group` and `refuse:view` take no drops.

export type DropKey = Destination | { readonly kind: 'refuse'; readonly message: string };

export function readDropKey(key: string | undefined): DropKey | null {
  if (!key) return null;
  const colon = key.indexOf(':');
  const head = colon < 0 ? key : key.slice(0, colon);
  const rest = colon < 0 ? '' : key.slice(colon + 1);
  switch (head) {
    case 'status':
      return isTodoStatus(rest) && rest !== 'done' ? { kind: 'status', status: rest } : null;
    case 'done':
      return { kind: 'done' };
    case 'project':
      return { kind: 'project', project: rest === '' ? null : rest };
    case 'day':
      return /^\d{4}-\d{2}-\d{2}$/.test(rest) ? { kind: 'day', day: rest } : null;
    case 'nodate':
      return { kind: 'nodate' };
    case 'keep':
      return { kind: 'keep' };
    case 'refuse':
      return { kind: 'refuse', message: rest === 'view' ? VIEW_DROPS_ONLY : NO_DROPS };
    default:
      return null;
  }
}

/** An entry of the area under the pointer: its todo and its vertical middle. */
export interface PlacedEntry {
  readonly id: string;
  readonly middle: number;
}

/** Among the entries not being dragged, the ones the pointer falls between. */
export function listPosition(
  entries: readonly PlacedEntry[],
  dragged: ReadonlySet<string>,
  y: number,
): { after?: string; before?: string } {
  const rest = entries.filter((entry) => !dragged.has(entry.id));
  const at = rest.findIndex((entry) => entry.middle > y);
  const before = at < 0 ? undefined : rest[at]?.id;
  const after = at < 0 ? rest[rest.length - 1]?.id : at > 0 ? rest[at - 1]?.id : undefined;
  return { ...(after ? { after } : {}), ...(before ? { before } : {}) };
}

export interface DropPlan {
  /** Shown while hovering: the refusal, else what the drop does (empty when nothing changes). */
  readonly label: string;
  readonly refusal: string | null;
  readonly calls: readonly Call[];
  /** The label and toast of several calls; one todo shows its operation's own. */
  readonly text?: string;
}

export interface DropInput {
  readonly key: DropKey;
  readonly todos: readonly TodoView[];
  /** The neighbours in the manual order, when the area keeps one and the pointer is between entries. */
  readonly position?: { after?: TodoView; before?: TodoView };
  /** A view of the pane: words a drop on Today as "Today". */
  readonly onTodayView?: boolean;
  readonly state: WorkspaceState;
  readonly today: string;
}

export function planDrop(input: DropInput): DropPlan {
  const { key, todos, state, today } = input;
  if (key.kind === 'refuse') return { label: key.message, refusal: key.message, calls: [] };
  const position = input.position;
  const placed =
    position !== undefined && (position.after !== undefined || position.before !== undefined);
  if (!placed && todos.every((view) => isThere(view, key))) {
    return { label: ALREADY_THERE, refusal: ALREADY_THERE, calls: [] };
  }
  const ranks = placed ? dropRanks(todos, position.after, position.before) : undefined;
  const calls = moveCalls(todos, key, ranks);
  const hover =
    input.onTodayView && key.kind === 'day'
      ? 'Plan for Today'
      : hoverLabel(todos, key, state, today);
  const text = moveText(todos.length, key, state, today, input.onTodayView === true);
  return { label: hover, refusal: null, calls, ...(text ? { text } : {}) };
}
