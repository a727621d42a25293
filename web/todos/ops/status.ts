import { invalid, type OpArgs, type OpContext, type StepResult } from '../../records/ops/index';
import { isTodoStatus } from '../model/index';
import { changeStatus } from './completion';
import { defineTodoOp, mustTodo, PICK_A_STATUS } from './todo-item';

function setStatus(ctx: OpContext, args: OpArgs): StepResult | undefined {
  const todo = mustTodo(ctx, args);
  if (!isTodoStatus(args.status)) throw invalid(PICK_A_STATUS, 'status');
  const change = changeStatus(ctx, todo, args.status, args);
  return change.toast ? { toast: change.toast } : undefined;
}

// The same operation under the name the command line and older journals use.
for (const name of ['todo.status', 'task.setStatus']) {
  defineTodoOp({ name, label: 'Status', ids: ['nextId'], exec: setStatus });
}
