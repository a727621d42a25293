import { hasFacet, noteTitle, resolveRecord, displayTitle } from '../../records/index';
import { stringArg, type OpArgs, type OpContext } from '../../records/ops/index';
import {
  activityText,
  effectiveStatus,
  nextRepeatDay,
  statusLabel,
  toastText,
  type TodoStatus,
} from '../model/index';
import { createTodo } from './create-todo';
import { patchTodo, type Todo } from './todo-item';

// Completing, reopening and changing the status of a todo, shared by toggling, the status operation and moving.

/** The subject a repeated todo's follow-up is about. */
function followUpSubject(ctx: OpContext, todo: Todo): string | undefined {
  const subject = todo.view.about;
  const record = subject ? resolveRecord(ctx.state, subject) : undefined;
  const title = record
    ? noteTitle(record) || displayTitle(record, ctx.state, ctx.today)
    : undefined;
  if (subject && title !== todo.view.text) return subject;
  if (hasFacet(todo.item, 'body')) return todo.item.id;
  return subject;
}

function createFollowUp(ctx: OpContext, todo: Todo, nextId: string): void {
  const { view } = todo;
  if (!view.repeat) return;
  const about = followUpSubject(ctx, todo);
  createTodo(ctx, nextId, {
    text: view.text,
    ...(view.rank ? { rank: view.rank } : {}),
    people: view.people,
    day: nextRepeatDay(view.day, view.repeat, ctx.today),
    ...(view.time ? { time: view.time } : {}),
    ...(view.duration !== undefined ? { duration: view.duration } : {}),
    repeat: view.repeat,
    ...(view.context ? { context: view.context } : {}),
    ...(view.project ? { project: view.project } : {}),
    ...(view.reminder && 'offset' in view.reminder ? { reminder: view.reminder } : {}),
    ...(about ? { about } : {}),
  });
}

export function complete(ctx: OpContext, todo: Todo, args: OpArgs): Todo {
  const done = stringArg(args, 'at') ?? ctx.now;
  const completed = patchTodo(ctx, todo, { done, status: 'done' });
  ctx.log('done', todo.item.id, `Completed ${activityText(todo.view.text)}`);
  // The follow-up's id is fixed per call, so a retried or redone completion finds it and makes no second one.
  const nextId = stringArg(args, 'nextId');
  if (nextId && !ctx.resolve(nextId)) createFollowUp(ctx, todo, nextId);
  return completed;
}

export function reopen(ctx: OpContext, todo: Todo, status?: TodoStatus): Todo {
  const reopened = patchTodo(ctx, todo, {
    done: null,
    status: status === 'doing' || status === 'waiting' ? status : 'todo',
  });
  ctx.log('reopened', todo.item.id, `Reopened ${activityText(todo.view.text)}`);
  return reopened;
}

export interface StatusChange {
  readonly changed: boolean;
  readonly toast?: { readonly text: string; readonly undo: true; readonly name: string };
}

/** Takes the todo to the status; the toast says what happened when anything did. */
export function changeStatus(
  ctx: OpContext,
  todo: Todo,
  status: TodoStatus,
  args: OpArgs,
): StatusChange {
  const name = toastText(todo.view.text);
  const current = effectiveStatus(todo.view);
  if (status === current) {
    if (todo.view.status !== status) patchTodo(ctx, todo, { status });
    return { changed: false };
  }
  if (status === 'done') {
    complete(ctx, todo, args);
    return { changed: true, toast: { text: `Done · ${name}`, undo: true, name } };
  }
  const label = statusLabel(status);
  if (current === 'done') {
    reopen(ctx, todo, status);
    return { changed: true, toast: { text: `Reopened ${name} · ${label}`, undo: true, name } };
  }
  patchTodo(ctx, todo, { status });
  ctx.log('status', todo.item.id, `Moved to ${label}`);
  return { changed: true, toast: { text: `Moved ${name} to ${label}`, undo: true, name } };
}
