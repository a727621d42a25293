import { COLOURS } from './colours';
import type { FieldDescriptor } from './descriptor';

// The property descriptors of each type, in the order the property lists show them.

const PAGE_TARGETS = ['item', 'topic', 'person', 'org', 'place', 'project'] as const;

export const NOTE_FIELDS: readonly FieldDescriptor[] = [
  { key: 'event', label: 'Event', kind: 'relation', to: ['event'] },
  { key: 'date', label: 'Date', kind: 'date', readonly: true },
];

export const TOPIC_FIELDS: readonly FieldDescriptor[] = [
  { key: 'sources', label: 'Sources', kind: 'relation', many: true, to: PAGE_TARGETS },
];

export const PERSON_FIELDS: readonly FieldDescriptor[] = [
  { key: 'email', label: 'Email', kind: 'email', placeholder: 'Add email…' },
  { key: 'phone', label: 'Phone', kind: 'phone', placeholder: 'Add phone…' },
  { key: 'address', label: 'Address', kind: 'text', placeholder: 'Add address…' },
  { key: 'org', label: 'Organization', kind: 'relation', to: ['org'] },
  { key: 'role', label: 'Role', kind: 'text' },
  {
    key: 'language',
    label: 'Language',
    kind: 'select',
    options: ['Slovenian', 'English', 'Serbian', 'Croatian', 'German', 'Lithuanian'],
  },
  {
    key: 'channel',
    label: 'Channel',
    kind: 'select',
    options: ['WhatsApp', 'Viber', 'Email', 'SMS'],
  },
  { key: 'country', label: 'Country', kind: 'text' },
  { key: 'tags', label: 'Tags', kind: 'tags' },
  { key: 'handle', label: 'Handle', kind: 'text', readonly: true },
];

export const ORG_FIELDS: readonly FieldDescriptor[] = [
  { key: 'address', label: 'Address', kind: 'text', placeholder: 'Add address…' },
  { key: 'taxId', label: 'Tax / VAT ID', kind: 'text', placeholder: 'Add tax ID…', context: false },
  { key: 'email', label: 'Email', kind: 'email', placeholder: 'Add email…' },
  { key: 'website', label: 'Website', kind: 'url' },
  { key: 'phone', label: 'Phone', kind: 'phone' },
  { key: 'paymentTerms', label: 'Payment terms', kind: 'number', unit: 'days' },
  {
    key: 'defaultCategory',
    label: 'Default category',
    kind: 'select',
    dynamicOptions: 'categories',
  },
  { key: 'related', label: 'Related organization', kind: 'relation', to: ['org'] },
  { key: 'short', label: 'Short name', kind: 'text' },
  {
    key: 'kind',
    label: 'Kind',
    kind: 'select',
    options: ['Company', 'Sole proprietor', 'Public body', 'Own company'],
  },
  { key: 'handle', label: 'Handle', kind: 'text', readonly: true },
];

export const PLACE_FIELDS: readonly FieldDescriptor[] = [
  {
    key: 'kind',
    label: 'Kind',
    kind: 'select',
    options: ['Short-term rental', 'Long-term rental', 'Home', 'Other'],
  },
  { key: 'address', label: 'Address', kind: 'text', placeholder: 'Add address…' },
  { key: 'unit', label: 'Unit', kind: 'text' },
  { key: 'listingName', label: 'Listing name', kind: 'text' },
  { key: 'listingUrl', label: 'Listing URL', kind: 'url' },
  { key: 'liveSince', label: 'Live since', kind: 'date' },
  { key: 'sharedMeters', label: 'Shared meters', kind: 'bool' },
  { key: 'utilitiesToTenant', label: 'Utilities to tenant', kind: 'bool' },
  { key: 'monthlyBills', label: 'Expected monthly bills', kind: 'tags' },
  { key: 'color', label: 'Colour', kind: 'select', options: COLOURS },
  { key: 'tag', label: 'Tag', kind: 'text', readonly: true },
];

export const PROJECT_FIELDS: readonly FieldDescriptor[] = [
  { key: 'client', label: 'Client', kind: 'relation', to: ['org'] },
  { key: 'status', label: 'Status', kind: 'select', options: ['Active', 'Paused', 'Done'] },
  { key: 'repo', label: 'Repo', kind: 'url', placeholder: 'Add repo URL or path…' },
  { key: 'rate', label: 'Hourly rate', kind: 'money', unit: '/ h', placeholder: 'Add rate…' },
  { key: 'color', label: 'Colour', kind: 'select', options: COLOURS },
  { key: 'tag', label: 'Tag', kind: 'text', readonly: true },
];

export const TODO_FIELDS: readonly FieldDescriptor[] = [
  { key: 'day', label: 'Day', kind: 'date' },
  { key: 'time', label: 'Time', kind: 'time' },
  { key: 'context', label: 'Context', kind: 'relation', to: ['project', 'place'] },
  { key: 'reminder', label: 'Reminder', kind: 'computed', readonly: true },
  { key: 'duration', label: 'Duration', kind: 'number', unit: 'min' },
  { key: 'deadline', label: 'Deadline', kind: 'date' },
  {
    key: 'repeat',
    label: 'Repeat',
    kind: 'select',
    options: ['daily', 'weekly', 'monthly', 'yearly'],
  },
  { key: 'people', label: 'People', kind: 'relation', many: true, to: ['person'] },
  {
    key: 'about',
    label: 'About',
    kind: 'relation',
    to: ['note', 'topic', 'person', 'org', 'place', 'project', 'invoice', 'bill', 'stay', 'event'],
  },
  { key: 'notes', label: 'Notes', kind: 'longtext' },
  {
    key: 'status',
    label: 'Status',
    kind: 'select',
    options: ['todo', 'doing', 'waiting', 'done'],
    readonly: true,
  },
  { key: 'project', label: 'Project', kind: 'relation', to: ['project'], readonly: true },
];

export const EVENT_FIELDS: readonly FieldDescriptor[] = [
  { key: 'start', label: 'Start', kind: 'datetime', readonly: true },
  { key: 'end', label: 'End', kind: 'datetime', readonly: true },
  { key: 'calendar', label: 'Calendar', kind: 'text', readonly: true },
  { key: 'location', label: 'Location', kind: 'text', readonly: true },
];
