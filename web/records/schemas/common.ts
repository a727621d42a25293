import { z } from '../zod';
import { dateTime, reference } from './formats';

// Fields every record has. Each type's schema spreads these and adds its own; unknown keys pass through unchanged
// so that facets and fields added by features survive every round trip.

const reminderEntry = z.looseObject({ key: z.string().min(1) });

export function commonShape<T extends string>(type: T) {
  return {
    id: reference,
    type: z.literal(type),
    slug: z.string().min(1).max(200),
    title: z.string().max(300).nullable(),
    aliases: z.array(z.string()),
    archived: dateTime.nullable(),
    created: dateTime,
    createdBy: z.string(),
    updated: dateTime,
    updatedBy: z.string(),
    demo: z.literal(true).optional(),
    ids: z.array(reference).optional(),
    reminders: z.array(reminderEntry).optional(),
    seeded: z.literal(true).optional(),
  };
}

/** Page types add the folder that holds the page. */
export function pageShape<T extends string>(type: T) {
  return { ...commonShape(type), folder: reference };
}
