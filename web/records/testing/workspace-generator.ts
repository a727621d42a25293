import type { StoredRecord } from '../model/record';
import { slugify } from '../text/slugify';
import { baselineRecords } from '../types/baseline';

// A realistic workspace for benchmarks: notes with markdown bodies, todos, events, people, organisations,
// projects, places and folders in proportions a long-used vault might have. Deterministic for a given seed.

function generator(seed: number): () => number {
  // mulberry32
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const WORDS = (
  'plan meeting budget roof tiles invoice client draft review call flat sea garden quarter report ' +
  'offer tax contract design kitchen lease tenant meter water power visit Ljubljana Piran Koper ' +
  'sprint release notes idea summary follow-up question answer deadline week month project'
).split(' ');
const NAMES =
  'Ana Bor Cene Dana Eva Filip Gaja Hana Iztok Jana Klemen Lara Miha Nika Oskar Pia Rok Sara Tine Urša'.split(
    ' ',
  );
const SURNAMES = 'Novak Horvat Kovač Krajnc Zupan Potočnik Kos Vidmar Golob Turk'.split(' ');

export interface GeneratedWorkspace {
  readonly records: StoredRecord[];
  readonly bodies: [string, string][];
}

/** About `total` records (the baseline included) with bodies for notes and pages. */
export function generateWorkspace(total: number, seed = 1): GeneratedWorkspace {
  const random = generator(seed);
  const pick = <T>(list: readonly T[]): T => list[Math.floor(random() * list.length)] as T;
  const words = (n: number): string => Array.from({ length: n }, () => pick(WORDS)).join(' ');
  const day = (): string => {
    const month = 1 + Math.floor(random() * 12);
    const dayOfMonth = 1 + Math.floor(random() * 28);
    return `2026-${String(month).padStart(2, '0')}-${String(dayOfMonth).padStart(2, '0')}`;
  };
  let serial = 0;
  const key = (): string => `k${(serial++).toString(32).padStart(25, '0')}`;
  const stamp = (id: string, type: string, slug: string, title: string | null) => ({
    id,
    type,
    slug,
    title,
    aliases: [],
    archived: random() < 0.05 ? '2026-06-01T10:00:00' : null,
    created: `${day()}T09:00:00`,
    createdBy: 'tamsel@bench',
    updated: `${day()}T10:30:00`,
    updatedBy: 'tamsel@bench',
  });

  const records: StoredRecord[] = baselineRecords();
  const bodies: [string, string][] = [];
  const people: string[] = [];
  const orgs: string[] = [];
  const projects: string[] = [];
  const places: string[] = [];
  const noteFolders: string[] = [
    'folder:notes-inbox',
    'folder:notes-ideas',
    'folder:notes-meetings',
  ];

  const body = (title: string): string => {
    const lines = [`# ${title}`, ''];
    const paragraphs = 2 + Math.floor(random() * 6);
    for (let i = 0; i < paragraphs; i++) {
      lines.push(
        words(20 + Math.floor(random() * 40)) + (people.length ? ` @${pick(people).slice(7)}` : ''),
      );
      lines.push(`- [ ] ${words(5)}`, '');
    }
    return lines.join('\n');
  };

  const share = (fraction: number): number => Math.floor((total - records.length) * fraction);
  const add = (count: number, make: () => StoredRecord | undefined): void => {
    for (let i = 0; i < count && records.length < total; i++) {
      const record = make();
      if (record) records.push(record);
    }
  };

  add(share(0.02), () => {
    const k = key();
    const id = `folder:${k}`;
    noteFolders.push(id);
    return {
      ...stamp(id, 'folder', k, words(2)),
      tree: 'notes',
      parent: pick(noteFolders),
      dir: k,
      locked: false,
    };
  });
  add(share(0.02), () => {
    const k = key();
    const title = `${words(1)} ${k.slice(-4)}`;
    orgs.push(`org:${k}`);
    return {
      ...stamp(`org:${k}`, 'org', slugify(title), title),
      folder: 'folder:wiki-people-organizations',
      handle: k,
    };
  });
  add(share(0.08), () => {
    const k = key();
    const title = `${pick(NAMES)} ${pick(SURNAMES)}`;
    people.push(`person:${k}`);
    const id = `person:${k}`;
    bodies.push([id, body(title)]);
    return {
      ...stamp(id, 'person', `${slugify(title)}-${k.slice(-5)}`, title),
      folder: 'folder:wiki-people',
      handle: k,
      tags: ['client'],
      org: orgs.length ? pick(orgs) : undefined,
      emails: [{ value: `${k}@example.si`, pref: true }],
      phones: [{ value: '+386 41 000 000', label: 'mobile' }],
    };
  });
  add(share(0.015), () => {
    const k = key();
    const title = `${words(2)} ${k.slice(-4)}`;
    projects.push(`project:${k}`);
    return {
      ...stamp(`project:${k}`, 'project', slugify(title), title),
      folder: 'folder:wiki-projects',
      tag: `p${k}`,
      status: pick(['Active', 'Paused', 'Done']),
      client: orgs.length ? pick(orgs) : undefined,
    };
  });
  add(share(0.01), () => {
    const k = key();
    const title = `Flat ${k.slice(-4)}`;
    places.push(`place:${k}`);
    return {
      ...stamp(`place:${k}`, 'place', slugify(title), title),
      folder: 'folder:wiki-places',
      tag: `f${k}`,
      kind: 'Short-term rental',
      address: `${words(2)} 12`,
      color: 'teal',
      sharedMeters: false,
      units: [],
      readings: [],
      utilitiesToTenant: true,
      monthlyBills: ['Power', 'Water'],
    };
  });
  add(share(0.12), () => {
    const k = key();
    return {
      ...stamp(`event:${k}`, 'item', k, words(3)),
      time: {
        start: `${day()}T09:00:00`,
        end: `${day()}T10:00:00`,
        allDay: false,
        source: random() < 0.5 ? 'google' : 'orbo',
        calendar: 'Personal',
      },
      links: { people: people.length ? [pick(people)] : [] },
    };
  });
  add(share(0.45), () => {
    const k = key();
    const done = random() < 0.3;
    return {
      ...stamp(`todo:${k}`, 'item', k, words(4)),
      task: {
        status: done ? 'done' : 'todo',
        done: done ? `${day()}T12:00:00` : null,
        day: day(),
        rank: k,
      },
      links: {
        people: people.length ? [pick(people)] : [],
        ...(projects.length && random() < 0.5 ? { project: pick(projects) } : {}),
        ...(places.length && random() < 0.2 ? { place: pick(places) } : {}),
      },
      ...(random() < 0.2 ? { reminders: [{ key: `r${k}`, at: `${day()}T08:00:00` }] } : {}),
    };
  });
  add(total, () => {
    const k = key();
    const title = words(3);
    const id = `note:${k}`;
    bodies.push([id, body(title)]);
    return {
      ...stamp(id, 'item', `${slugify(title)}-${k.slice(-5)}`, title),
      body: { folder: pick(noteFolders) },
      ...(random() < 0.3 && projects.length ? { links: { project: pick(projects) } } : {}),
    };
  });
  return {
    records: records.map((record) => JSON.parse(JSON.stringify(record)) as StoredRecord),
    bodies,
  };
}
