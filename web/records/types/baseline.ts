import type { StoredRecord } from '../model/record';

// The records a new vault starts with.

export const BASELINE_TIME = '2026-10-19T00:00:00';
const BASELINE_ACTOR = 'manual';

export const SETTINGS_ID = 'settings:main';
export const OWNER_ID = 'person:me';

function common(id: string, type: string, slug: string, title: string | null) {
  return {
    id,
    type,
    slug,
    title,
    aliases: [],
    archived: null,
    created: BASELINE_TIME,
    createdBy: BASELINE_ACTOR,
    updated: BASELINE_TIME,
    updatedBy: BASELINE_ACTOR,
  };
}

interface BaselineFolder {
  readonly slug: string;
  readonly title: string;
  readonly tree: 'notes' | 'wiki';
  readonly parent: string | null;
  readonly dir: string;
  readonly role?: string;
  readonly locked: boolean;
}

export const BASELINE_FOLDERS: readonly BaselineFolder[] = [
  {
    slug: 'notes-daily',
    title: 'Daily',
    tree: 'notes',
    parent: null,
    dir: 'daily',
    role: 'daily',
    locked: true,
  },
  {
    slug: 'notes-inbox',
    title: 'Inbox',
    tree: 'notes',
    parent: null,
    dir: 'inbox',
    role: 'inbox',
    locked: true,
  },
  {
    slug: 'notes-meetings',
    title: 'Meetings',
    tree: 'notes',
    parent: null,
    dir: 'meetings',
    role: 'meetings',
    locked: false,
  },
  { slug: 'notes-ideas', title: 'Ideas', tree: 'notes', parent: null, dir: 'ideas', locked: false },
  {
    slug: 'notes-business',
    title: 'Business',
    tree: 'notes',
    parent: null,
    dir: 'business',
    locked: false,
  },
  {
    slug: 'notes-places',
    title: 'Places',
    tree: 'notes',
    parent: null,
    dir: 'places',
    role: 'places',
    locked: true,
  },
  {
    slug: 'notes-projects',
    title: 'Projects',
    tree: 'notes',
    parent: null,
    dir: 'projects',
    role: 'projects',
    locked: true,
  },
  {
    slug: 'notes-corrections',
    title: 'Corrections',
    tree: 'notes',
    parent: null,
    dir: 'Corrections',
    role: 'corrections',
    locked: true,
  },
  {
    slug: 'wiki-business',
    title: 'Business',
    tree: 'wiki',
    parent: null,
    dir: 'business',
    locked: false,
  },
  {
    slug: 'wiki-places',
    title: 'Places',
    tree: 'wiki',
    parent: null,
    dir: 'places',
    role: 'wiki-places',
    locked: true,
  },
  {
    slug: 'wiki-people',
    title: 'People',
    tree: 'wiki',
    parent: null,
    dir: 'people',
    role: 'people',
    locked: true,
  },
  {
    slug: 'wiki-people-organizations',
    title: 'Organizations',
    tree: 'wiki',
    parent: 'folder:wiki-people',
    dir: 'organizations',
    role: 'orgs',
    locked: true,
  },
  {
    slug: 'wiki-projects',
    title: 'Projects',
    tree: 'wiki',
    parent: null,
    dir: 'projects',
    role: 'wiki-projects',
    locked: true,
  },
  {
    slug: 'wiki-topics',
    title: 'Topics',
    tree: 'wiki',
    parent: null,
    dir: 'topics',
    role: 'topics',
    locked: false,
  },
];

export const DEFAULT_CATEGORIES = [
  'Design & consulting',
  'Cleaning',
  'Rent',
  'Short-term stay',
  'Other',
];

/** Fresh copies of the baseline records: the folders, the owner's person page and the settings record. */
export function baselineRecords(): StoredRecord[] {
  const folders = BASELINE_FOLDERS.map(({ slug, title, tree, parent, dir, role, locked }) => ({
    ...common(`folder:${slug}`, 'folder', slug, title),
    tree,
    parent,
    dir,
    locked,
    ...(role ? { role } : {}),
  }));
  const owner = {
    ...common(OWNER_ID, 'person', 'me', 'Me'),
    folder: 'folder:wiki-people',
    handle: 'me',
    tags: [],
    isYou: true,
  };
  const settings = {
    ...common(SETTINGS_ID, 'settings', 'main', null),
    business: {
      name: '',
      owner: '',
      address: '',
      email: '',
      phone: '',
      iban: '',
      bic: '',
      taxNo: '',
      regNo: '',
    },
    vatNote: '',
    paymentTerms: 7,
    ddv: { threshold: 6000000, countRent: true },
    touristTaxPayment: { recipient: '', iban: '', reference: '', purpose: 'OTHR' },
    templates: [],
    categories: [...DEFAULT_CATEGORIES],
    reminders: { lockScreenSafe: true },
  };
  return [...folders, owner, settings];
}
