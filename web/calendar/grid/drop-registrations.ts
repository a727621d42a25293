import type { IdentifiedRecord } from '../../runtime/index';
import {
  dropOutcome,
  hoverLabel,
  MOVE_EVENTS_IN_WEEK,
  ONLY_TODOS_LOSE_DATE,
  EVENTS_MOVE_IN_GOOGLE,
  type DraggedEntry,
  type DropOutcome,
  type DropPlace,
  type DropTargetName,
} from './drop-rules';

// The plan's drop targets as the drag-and-drop framework knows them: the fixed name the cells, columns and lane
// carry, what each accepts, the label while hovering, the refusal text and what a drop does.

export interface CalendarDropTarget extends IdentifiedRecord {
  readonly id: DropTargetName;
  readonly accepts: readonly DraggedEntry['kind'][];
  readonly refusal: string;
  readonly label: (entry: DraggedEntry, place: DropPlace) => string;
  readonly drop: (entry: DraggedEntry, place: DropPlace, today: string) => DropOutcome;
}

const target = (
  id: DropTargetName,
  accepts: readonly DraggedEntry['kind'][],
  refusal: string,
): CalendarDropTarget => ({ id, accepts, refusal, label: hoverLabel, drop: dropOutcome });

export const CALENDAR_DROP_TARGETS: readonly CalendarDropTarget[] = [
  target('calendar.slot', ['todo', 'event'], EVENTS_MOVE_IN_GOOGLE),
  target('calendar.allday', ['todo', 'event'], EVENTS_MOVE_IN_GOOGLE),
  target('calendar.month', ['todo'], MOVE_EVENTS_IN_WEEK),
  target('calendar.list', ['todo'], ONLY_TODOS_LOSE_DATE),
];
