import { z } from '../zod';
import { pageShape } from './common';
import { colour, contactList, day, groupKeys, money, partialDate, reference } from './formats';

// The page types: notes, wiki pages, people, organisations, places and projects.

/** The value `maintainedBy` takes on wiki pages kept by the assistant. */
export const WIKI_MAINTAINER = 'assistant';

const handle = z.string().regex(/^[a-z0-9][a-z0-9-]*$/);
const tag = z.string().regex(/^[a-z][a-z0-9-]*$/);
const paymentTerms = z.number().int().min(0).max(365);

const contactBlock = {
  emails: contactList.optional(),
  phones: contactList.optional(),
  addresses: contactList.optional(),
  groups: groupKeys.optional(),
  groupsOff: groupKeys.optional(),
  iban: z.string().max(40).optional(),
  source: z.enum(['manual', 'import', 'mail']).optional(),
  importId: z.string().optional(),
  importFilled: z.looseObject({ importId: z.string(), fields: z.array(z.string()) }).optional(),
};

export const noteSchema = z.looseObject({
  ...pageShape('note'),
  date: day.optional(),
  event: reference.optional(),
});

export const topicSchema = z.looseObject({
  ...pageShape('topic'),
  sources: z.array(reference),
  maintainedBy: z.literal(WIKI_MAINTAINER).optional(),
  kind: z.enum(['topic', 'analysis', 'source', 'overview', 'index', 'log']).optional(),
  tags: z.array(z.string()).optional(),
});

export const RELATION_KINDS = [
  'partner',
  'parent',
  'child',
  'sibling',
  'relative',
  'friend',
  'colleague',
  'manager',
  'report',
  'introducedBy',
  'introduced',
  'other',
] as const;

export const personSchema = z.looseObject({
  ...pageShape('person'),
  handle,
  org: reference.optional(),
  role: z.string().optional(),
  language: z.string().optional(),
  country: z.string().optional(),
  channel: z.enum(['WhatsApp', 'Viber', 'Email', 'SMS']).optional(),
  tags: z.array(z.string()),
  isYou: z.literal(true).optional(),
  ...contactBlock,
  urls: contactList.optional(),
  firstName: z.string().max(200).optional(),
  lastName: z.string().max(200).optional(),
  nickname: z.string().max(200).optional(),
  pronouns: z.string().max(40).optional(),
  otherOrgs: z
    .array(z.looseObject({ org: reference, role: z.string().optional() }))
    .max(20)
    .optional(),
  birthday: partialDate.optional(),
  dates: z
    .array(
      z.looseObject({
        kind: z.enum(['anniversary', 'nameday', 'other']),
        label: z.string().max(40).optional(),
        date: partialDate,
      }),
    )
    .max(20)
    .optional(),
  relations: z
    .array(
      z.looseObject({
        to: reference.optional(),
        name: z.string().max(200).optional(),
        kind: z.enum(RELATION_KINDS),
        label: z.string().max(40).optional(),
      }),
    )
    .max(50)
    .optional(),
  howWeMet: z.string().max(500).optional(),
  metOn: partialDate.optional(),
  keepInTouch: z.enum(['2w', '1m', '3m', '6m', '1y']).optional(),
  lastTouch: day.optional(),
  billingAddress: z.string().max(500).optional(),
  rate: money.optional(),
  paymentTerms: paymentTerms.optional(),
  importNote: z.string().max(5000).optional(),
});

export const orgSchema = z.looseObject({
  ...pageShape('org'),
  handle,
  short: z.string().optional(),
  kind: z.enum(['Company', 'Sole proprietor', 'Public body', 'Own company']).optional(),
  taxId: z.string().optional(),
  website: z.string().optional(),
  ...contactBlock,
  paymentTerms: paymentTerms.optional(),
  defaultCategory: z.string().optional(),
  related: reference.optional(),
});

export const placeSchema = z.looseObject({
  ...pageShape('place'),
  tag,
  kind: z.enum(['Short-term rental', 'Long-term rental', 'Home', 'Other']),
  address: z.string(),
  color: colour,
  sharedMeters: z.boolean(),
  units: z.array(z.looseObject({ unit: z.string(), person: reference })),
  readings: z.array(
    z.looseObject({ id: z.string(), unit: z.string(), date: day, liters: z.number().min(0) }),
  ),
  utilitiesToTenant: z.boolean(),
  monthlyBills: z.array(z.string()),
  touristTax: z.looseObject({ adult: money, child: money }).optional(),
});

export const projectSchema = z.looseObject({
  ...pageShape('project'),
  tag,
  client: reference.optional(),
  status: z.enum(['Active', 'Paused', 'Done']),
  repo: z.string().optional(),
  rate: money.optional(),
  color: colour.optional(),
});
