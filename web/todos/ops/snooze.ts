import { invalid } from '../../records/ops/index';
import { dayWord } from '../model/index';
import { defineTodoOp, mustTodo, patchTodo } from './todo-item';

// Putting a todo's reminder off until a later moment, and accepting a reminder an assistant proposed.

const MOMENT = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}/;

defineTodoOp({
  name: 'todo.snooze',
  label: 'Snooze',
  exec(ctx, args) {
    const todo = mustTodo(ctx, args);
    const given = args.until;
    if (typeof given !== 'string' || !MOMENT.test(given)) throw invalid('Pick when', 'until');
    const until = given.length === 16 ? `${given}:00` : given;
    patchTodo(ctx, todo, {
      snoozed: until,
      ...(todo.view.reminder ? {} : { reminder: { at: until } }),
    });
    const when = `${dayWord(until.slice(0, 10), ctx.today)} ${until.slice(11, 16)}`;
    ctx.log('snoozed', todo.item.id, `Snoozed until ${when}`);
    return { toast: { text: `Snoozed until ${when}`, undo: true } };
  },
});

defineTodoOp({
  name: 'todo.accept',
  label: 'Accept',
  exec(ctx, args) {
    const todo = mustTodo(ctx, args);
    if (todo.view.accept !== false) return undefined;
    patchTodo(ctx, todo, { accept: null });
    ctx.log('accepted', todo.item.id, 'Accepted the reminder');
    return undefined;
  },
});
