import { typeOfId, type StoredRecord } from '../../records/index';
import {
  defineOp,
  invalid,
  notFound,
  OWNER_ROLES,
  stringArg,
  type OpArgs,
  type OpContext,
  type OpDefinition,
} from '../../records/ops/index';
import { todoPatch, todoView, type TodoFields, type TodoView } from '../model/index';

// What every todo operation shares: finding the todo, writing view fields back into its item, and the definition
// defaults (all todo operations are the owner's, work offline and can be undone).

export const TODO_NOT_FOUND = 'Todo not found';
export const PICK_A_STATUS = 'Pick a status';
export const PICK_A_PROJECT = 'Pick a project';
export const BAD_DAY = 'Bad day';
export const BAD_TIME = 'Bad time';
export const BAD_DURATION = 'Bad duration';

export const CLOCK_TIME = /^([01]\d|2[0-3]):[0-5]\d$/;

export interface Todo {
  readonly item: StoredRecord;
  readonly view: TodoView;
}

/** The item with a task that `id` names; `not-found` otherwise. */
export function mustTodo(ctx: OpContext, args: OpArgs): Todo {
  const item = ctx.get(stringArg(args, 'id') ?? '');
  if (!item || item.type !== 'item' || typeof item.task !== 'object' || item.task === null) {
    throw notFound(TODO_NOT_FOUND);
  }
  return { item, view: todoView(item) };
}

/** Writes the fields into the item and answers the todo as it is afterwards. */
export function patchTodo(ctx: OpContext, todo: Todo, fields: TodoFields): Todo {
  const item = ctx.patch(todo.item.id, todoPatch(todo.item, fields));
  return { item, view: todoView(item) };
}

export function isPositiveInteger(value: unknown): value is number {
  return typeof value === 'number' && Number.isInteger(value) && value > 0;
}

/** A project id as given, resolved; `Pick a project` when it names anything else. */
export function projectArg(ctx: OpContext, value: unknown): string {
  const record = typeof value === 'string' ? ctx.resolve(value) : undefined;
  if (!record || typeOfId(record.id) !== 'project') throw invalid(PICK_A_PROJECT, 'project');
  return record.id;
}

type TodoOpDefinition = Omit<OpDefinition, 'mode' | 'undoable' | 'roles'>;

export function defineTodoOp(definition: TodoOpDefinition): OpDefinition {
  return defineOp({ mode: 'offline', undoable: true, roles: OWNER_ROLES, ...definition });
}
