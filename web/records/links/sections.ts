// The two sections every object page shows at its foot. The shell registers them with its section registry for
// these page types; the components are the runtime's BacklinksSection and ActivitySection.

export const LINK_SECTION_TYPES = ['note', 'project', 'place', 'person', 'org'] as const;

export interface LinkSection {
  readonly id: 'activity' | 'backlinks';
  readonly title: string;
  readonly order: number;
  readonly types: readonly string[];
}

export const LINK_SECTIONS: readonly LinkSection[] = [
  { id: 'activity', title: 'Activity', order: 90, types: LINK_SECTION_TYPES },
  { id: 'backlinks', title: 'Backlinks', order: 100, types: LINK_SECTION_TYPES },
];
