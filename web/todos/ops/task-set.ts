import { isValidDay } from '../../records/index';
import { invalid, stringArg } from '../../records/ops/index';
import { rankForNew, toastText } from '../model/index';
import { BAD_DAY, BAD_DURATION, defineTodoOp, isPositiveInteger } from './todo-item';

// Making any item a todo (a note or an event becomes something to do), or changing its task fields directly.

const KEYS = ['day', 'deadline', 'repeat', 'duration'] as const;

defineTodoOp({
  name: 'task.set',
  label: 'Todo',
  exec(ctx, args) {
    const item = ctx.must(stringArg(args, 'id') ?? '');
    if (item.type !== 'item') throw invalid('Only items can be todos');
    for (const key of ['day', 'deadline'] as const) {
      const value = args[key];
      if (
        value !== undefined &&
        value !== null &&
        (typeof value !== 'string' || !isValidDay(value))
      ) {
        throw invalid(BAD_DAY, key);
      }
    }
    const duration = args.duration;
    if (duration !== undefined && duration !== null && !isPositiveInteger(duration)) {
      throw invalid(BAD_DURATION, 'duration');
    }
    const existing = typeof item.task === 'object' && item.task !== null ? item.task : undefined;
    const task: Record<string, unknown> = existing
      ? { ...existing }
      : { status: 'todo', done: null, rank: rankForNew(ctx.state) };
    for (const key of KEYS) {
      const value = args[key];
      // A timed item keeps its day in its time.
      if (value === undefined || (key === 'day' && item.time !== undefined)) continue;
      if (value === null) delete task[key];
      else task[key] = value;
    }
    ctx.patch(item.id, { task });
    const text = typeof item.title === 'string' ? item.title : '';
    if (existing) {
      ctx.log('edited', item.id, 'Changed the todo');
      return undefined;
    }
    ctx.log('created', item.id, 'Added to Todos');
    const name = toastText(text);
    return { toast: { text: `Made ${name} a todo`, undo: true, name } };
  },
});
