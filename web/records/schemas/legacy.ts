import { z } from '../zod';
import { commonShape } from './common';
import { STATUS_DONE_MESSAGE } from './item';
import { dateTime, day, rankKey, reference, taskStatus, time, timeSource } from './formats';

// Shapes of older vaults that the validator still accepts; every new todo and event is an item.

export const legacyTodoSchema = z
  .looseObject({
    ...commonShape('todo'),
    text: z.string().min(1).max(2000),
    done: dateTime.nullable(),
    day: day.optional(),
    time: time.optional(),
    duration: z.number().int().positive().optional(),
    people: z.array(reference),
    reminder: z
      .union([z.looseObject({ at: dateTime }), z.looseObject({ offset: z.number().int() })])
      .optional(),
    context: reference.optional(),
    about: reference.optional(),
    project: reference.optional(),
    status: taskStatus.optional(),
    rank: rankKey.optional(),
  })
  .refine(
    (todo) => todo.status === undefined || (todo.status === 'done') === (todo.done !== null),
    {
      message: STATUS_DONE_MESSAGE,
      path: ['status'],
    },
  );

export const legacyEventSchema = z.looseObject({
  ...commonShape('event'),
  start: dateTime,
  end: dateTime,
  allDay: z.boolean(),
  calendar: z.string().min(1).max(200),
  attendees: z.array(reference),
  source: timeSource,
});
