import { toastText } from '../model/index';
import { complete, reopen } from './completion';
import { defineTodoOp, mustTodo } from './todo-item';

defineTodoOp({
  name: 'todo.toggle',
  label: 'Done',
  bulk: true,
  ids: ['nextId'],
  exec(ctx, args) {
    const todo = mustTodo(ctx, args);
    const name = toastText(todo.view.text);
    if (todo.view.done) {
      reopen(ctx, todo);
      return { toast: { text: `Reopened ${name}`, undo: true, name } };
    }
    complete(ctx, todo, args);
    return { toast: { text: `Done · ${name}`, undo: true, name } };
  },
});
