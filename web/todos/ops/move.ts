import { displayTitle } from '../../records/index';
import { invalid, type OpArgs, type OpContext, type StepResult } from '../../records/ops/index';
import {
  effectiveStatus,
  isProjectId,
  isTodoStatus,
  isValidKey,
  projectOf,
  toastText,
  type TodoStatus,
} from '../model/index';
import { changeStatus } from './completion';
import { defineTodoOp, mustTodo, patchTodo, PICK_A_STATUS, projectArg } from './todo-item';

// Moving a todo on a board or in a list: a new place in the manual order, perhaps another status column, perhaps
// another project. A pure reorder is silent.

function checked(ctx: OpContext, args: OpArgs) {
  const rank = args.rank;
  if (rank !== undefined && (typeof rank !== 'string' || !isValidKey(rank))) {
    throw invalid('Bad position', 'rank');
  }
  const status = args.status;
  if (status !== undefined && !isTodoStatus(status)) throw invalid(PICK_A_STATUS, 'status');
  const project =
    args.project === undefined
      ? undefined
      : args.project === null
        ? null
        : projectArg(ctx, args.project);
  return {
    rank: rank as string | undefined,
    status: status as TodoStatus | undefined,
    project,
  };
}

function move(ctx: OpContext, args: OpArgs): StepResult | undefined {
  const first = mustTodo(ctx, args);
  const { rank, status, project } = checked(ctx, args);
  const statusChange =
    status !== undefined && status !== effectiveStatus(first.view)
      ? changeStatus(ctx, first, status, args)
      : undefined;
  const todo = mustTodo(ctx, args);
  const currentProject = projectOf(todo.view) ?? null;
  const projectChanged = project !== undefined && project !== currentProject;
  const rankChanged = rank !== undefined && rank !== todo.view.rank;
  if (rankChanged || projectChanged) {
    const contextFollows = !todo.view.context || isProjectId(todo.view.context);
    patchTodo(ctx, todo, {
      ...(rankChanged ? { rank } : {}),
      ...(projectChanged ? { project, ...(contextFollows ? { context: project } : {}) } : {}),
    });
  }
  const name = toastText(todo.view.text);
  if (projectChanged) {
    ctx.log('moved', todo.item.id, 'Changed the project');
    const title = project ? displayTitle(ctx.get(project), ctx.state, ctx.today) : 'No project';
    return { toast: { text: `Moved ${name} to ${title}`, undo: true, name } };
  }
  if (statusChange?.toast) return { toast: statusChange.toast };
  if (rankChanged) ctx.log('moved', todo.item.id, 'Moved');
  return undefined;
}

defineTodoOp({ name: 'todo.move', label: 'Move', bulk: true, ids: ['nextId'], exec: move });
// The same operation under its older name, which runs on one todo at a time.
defineTodoOp({ name: 'task.move', label: 'Move', ids: ['nextId'], exec: move });
