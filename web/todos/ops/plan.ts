import { isValidDay, weekdayDate } from '../../records/index';
import { invalid } from '../../records/ops/index';
import { reminderFollow, TIMED_TODO_MINUTES, toastText, whenText } from '../model/index';
import {
  BAD_DURATION,
  BAD_TIME,
  CLOCK_TIME,
  defineTodoOp,
  isPositiveInteger,
  mustTodo,
  patchTodo,
} from './todo-item';

// Planning a todo for a day (and a time), and taking the plan away. Its reminder follows the plan.

defineTodoOp({
  name: 'todo.plan',
  label: 'Plan',
  bulk: true,
  exec(ctx, args) {
    const todo = mustTodo(ctx, args);
    const day = args.day;
    if (typeof day !== 'string' || !isValidDay(day)) throw invalid('Pick a day', 'day');
    if (args.time !== undefined && args.time !== null) {
      if (typeof args.time !== 'string' || !CLOCK_TIME.test(args.time))
        throw invalid(BAD_TIME, 'time');
    }
    if (args.duration !== undefined && !isPositiveInteger(args.duration)) {
      throw invalid(BAD_DURATION, 'duration');
    }
    const givenDuration = args.duration as number | undefined;
    const time =
      args.time === undefined ? todo.view.time : ((args.time as string | null) ?? undefined);
    const timeFacet = todo.item.time as Readonly<Record<string, unknown>> | undefined;
    const isCalendarEvent = typeof timeFacet?.calendar === 'string' && timeFacet.calendar !== '';
    const duration =
      givenDuration ??
      (time && !isCalendarEvent ? (todo.view.duration ?? TIMED_TODO_MINUTES) : todo.view.duration);
    const follow = reminderFollow(todo.view, { day, time: time ?? null }, ctx.now);
    patchTodo(ctx, todo, {
      day,
      time: time ?? null,
      ...(duration !== undefined ? { duration } : {}),
      ...follow.patch,
    });
    const at = weekdayDate(day, ctx.today);
    ctx.log('planned', todo.item.id, `Planned for ${time ? `${at} ${time}` : at}`);
    const name = toastText(todo.view.text);
    const when = whenText(day, time, ctx.today, givenDuration);
    return { toast: { text: `Planned ${name} · ${when}${follow.suffix}`, undo: true, name } };
  },
});

defineTodoOp({
  name: 'todo.unplan',
  label: 'Unplan',
  bulk: true,
  exec(ctx, args) {
    const todo = mustTodo(ctx, args);
    if (!todo.view.day && !todo.view.time) return undefined;
    const follow = reminderFollow(todo.view, {}, ctx.now);
    patchTodo(ctx, todo, { day: null, time: null, ...follow.patch });
    ctx.log('unplanned', todo.item.id, 'Removed the date');
    const name = toastText(todo.view.text);
    return { toast: { text: `Unplanned ${name}${follow.suffix}`, undo: true, name } };
  },
});
