import { z } from '../zod';
import { commonShape } from './common';
import { dateTime, groupKey, money, reference } from './formats';

// Folders, transcripts, proposals, marks and the settings record.

export const folderSchema = z.looseObject({
  ...commonShape('folder'),
  tree: z.enum(['notes', 'wiki']),
  parent: reference.nullable(),
  dir: z.string().min(1),
  locked: z.boolean(),
  bind: reference.optional(),
});

export const transcriptSchema = z.looseObject({
  ...commonShape('transcript'),
  item: reference,
  engine: z.string().max(80),
  lang: z.string().max(8),
  createdAt: dateTime,
  corrections: z
    .array(z.looseObject({ i: z.number().int().min(0), text: z.string().max(500), at: dateTime }))
    .max(2000)
    .optional(),
});

export const proposalSchema = z.looseObject({
  ...commonShape('proposal'),
  source: z.enum(['import', 'agent']),
  summary: z.string(),
  ops: z.array(z.looseObject({ op: z.string(), args: z.unknown() })),
  status: z.enum(['open', 'approved', 'rejected']),
});

export const markSchema = z.looseObject({
  ...commonShape('mark'),
  rowKey: z.string(),
});

export const settingsSchema = z.looseObject({
  ...commonShape('settings'),
  reminders: z.looseObject({ lockScreenSafe: z.boolean() }).optional(),
  business: z.looseObject({
    name: z.string(),
    owner: z.string(),
    address: z.string(),
    email: z.string(),
    phone: z.string(),
    iban: z.string(),
    bic: z.string(),
    taxNo: z.string(),
    regNo: z.string(),
  }),
  vatNote: z.string(),
  paymentTerms: z.number().int(),
  ddv: z.looseObject({ threshold: money, countRent: z.boolean() }),
  categories: z.array(z.string()),
  groups: z
    .array(
      z.looseObject({
        key: groupKey,
        label: z.string().min(1).max(40),
        rank: z.string(),
        auto: z.enum(['invoice', 'stay', 'lease', 'bill', 'ownCompany']).nullable(),
        hidden: z.literal(true).optional(),
      }),
    )
    .optional(),
  imports: z
    .array(
      z.looseObject({
        id: z.string(),
        at: z.string(),
        actor: z.string(),
        created: z.number().int(),
        merged: z.number().int(),
        undone: z.string().optional(),
      }),
    )
    .optional(),
});
