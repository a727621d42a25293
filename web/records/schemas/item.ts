import { z } from '../zod';
import { commonShape } from './common';
import { dateTime, day, rankKey, reference, taskStatus, timeSource } from './formats';

export const STATUS_DONE_MESSAGE = 'status done must match done';

// `repeat` and the `audio` facet are not named: repeat rides along as an extra key, and recordings are checked by
// the voice layer when the vault loads.
export const taskFacet = z
  .looseObject({
    status: taskStatus,
    done: dateTime.nullable(),
    day: day.optional(),
    deadline: day.optional(),
    duration: z.number().int().positive().optional(),
    rank: rankKey.optional(),
  })
  .refine((task) => (task.status === 'done') === (task.done !== null), {
    message: STATUS_DONE_MESSAGE,
    path: ['status'],
  });

export const timeFacet = z.looseObject({
  start: dateTime,
  end: dateTime,
  allDay: z.boolean(),
  source: timeSource,
});

export const bodyFacet = z.looseObject({
  folder: reference,
  date: day.optional(),
});

export const linksFacet = z.looseObject({
  people: z.array(reference).optional(),
  project: reference.optional(),
  place: reference.optional(),
  // Mail thread references (mail:t_...) are references too.
  about: reference.optional(),
  aboutAt: z.number().int().min(0).optional(),
});

export const itemSchema = z.looseObject({
  ...commonShape('item'),
  title: z.string().min(1).max(2000),
  task: taskFacet.optional(),
  time: timeFacet.optional(),
  body: bodyFacet.optional(),
  links: linksFacet.optional(),
});
