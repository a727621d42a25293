import type { SectionLoader, SectionRecord } from '../runtime/index';

// The object-page sections the entry module registers itself, under the unit "b1" so that a feature may replace
// any of them once. A section joins when its component exists: its loader is passed in.

export interface BaseSection {
  readonly type: string;
  readonly section: SectionRecord;
}

export interface BaseSectionLoaders {
  readonly activity?: SectionLoader;
  readonly backlinks?: SectionLoader;
  readonly todos?: SectionLoader;
}

const PAGE_TYPES_WITH_HISTORY = ['note', 'project', 'place', 'person', 'org'] as const;
const TYPES_WITH_TODOS = ['project', 'place'] as const;

export function baseSections(loaders: BaseSectionLoaders): BaseSection[] {
  const sections: BaseSection[] = [];
  const { activity, backlinks, todos } = loaders;
  for (const type of PAGE_TYPES_WITH_HISTORY) {
    if (activity) {
      sections.push({
        type,
        section: { key: 'activity', order: 90, label: 'Activity', load: activity },
      });
    }
    if (backlinks) {
      sections.push({
        type,
        section: { key: 'backlinks', order: 100, label: 'Backlinks', load: backlinks },
      });
    }
  }
  if (todos) {
    for (const type of TYPES_WITH_TODOS) {
      sections.push({ type, section: { key: 'todos', order: 6, label: 'Todos', load: todos } });
    }
  }
  return sections;
}
