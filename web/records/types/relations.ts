// Every reference field that counts as a link between records. `linked` entries are listed as links on the target,
// the others as mentions under their section.

export interface Relation {
  readonly key: string;
  readonly from: string;
  /** A field, or a dotted path such as `links.people`. */
  readonly field: string;
  readonly many: boolean;
  readonly to: readonly string[];
  readonly section: string;
}

const PAGE_TARGETS = ['item', 'topic', 'person', 'org', 'place', 'project'];

export const RELATIONS: readonly Relation[] = [
  { key: 'person.org', from: 'person', field: 'org', many: false, to: ['org'], section: 'people' },
  {
    key: 'project.client',
    from: 'project',
    field: 'client',
    many: false,
    to: ['org'],
    section: 'projects',
  },
  {
    key: 'item.people',
    from: 'item',
    field: 'links.people',
    many: true,
    to: ['person'],
    section: 'todos',
  },
  {
    key: 'item.project',
    from: 'item',
    field: 'links.project',
    many: false,
    to: ['project'],
    section: 'todos',
  },
  {
    key: 'item.place',
    from: 'item',
    field: 'links.place',
    many: false,
    to: ['place'],
    section: 'todos',
  },
  {
    key: 'item.about',
    from: 'item',
    field: 'links.about',
    many: false,
    to: PAGE_TARGETS,
    section: 'todos',
  },
  {
    key: 'org.related',
    from: 'org',
    field: 'related',
    many: false,
    to: ['org'],
    section: 'linked',
  },
  {
    key: 'topic.sources',
    from: 'topic',
    field: 'sources',
    many: true,
    to: PAGE_TARGETS,
    section: 'linked',
  },
];
