import { invalid } from '../../records/ops/index';
import { defineTodoOp, mustTodo } from './todo-item';

// Taking an item off the todo list. What remains is an event or a note; a todo that is nothing else is deleted
// instead, with the delete operation's own confirmation.

const PERSONAL = 'Personal';

defineTodoOp({
  name: 'task.clear',
  label: 'Remove from Todos',
  exec(ctx, args) {
    const { item } = mustTodo(ctx, args);
    const time =
      typeof item.time === 'object' && item.time !== null
        ? (item.time as Readonly<Record<string, unknown>>)
        : undefined;
    if (!time && item.body === undefined) {
      throw invalid('The todo is all this item has. Delete it instead.');
    }
    const hadCalendar =
      time !== undefined && typeof time.calendar === 'string' && time.calendar !== '';
    ctx.patch(item.id, {
      task: undefined,
      ...(time && !hadCalendar ? { time: { ...time, calendar: PERSONAL } } : {}),
    });
    ctx.log('edited', item.id, 'Removed from Todos');
    const rest = hadCalendar
      ? 'still on the calendar'
      : time
        ? `now an event on ${PERSONAL}`
        : 'still in Notes';
    return { toast: { text: `Removed from Todos · ${rest}`, undo: true } };
  },
});
