import {
  recordById,
  recordsOfType,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import type { ObjectRoute } from './routes';

// Which record an object route shows. Nothing found is undefined; the outlet then shows its notice.

function bySlug(state: WorkspaceState, type: string, slug: string): StoredRecord | undefined {
  return recordsOfType(state, type).find((record) => record.slug === slug);
}

export function resolveObject(state: WorkspaceState, route: ObjectRoute): StoredRecord | undefined {
  const { base, params } = route;
  const slug = params.slug ?? '';
  switch (base) {
    case 'projects':
      return bySlug(state, 'project', slug);
    case 'places':
      return bySlug(state, 'place', slug);
    case 'people':
      return bySlug(state, 'person', slug) ?? bySlug(state, 'org', slug);
    case 'invoices': {
      if (params.draft !== undefined) return recordById(state, `invoice:${params.draft}`);
      const year = Number(params.year);
      const number = Number(params.no);
      return recordsOfType(state, 'invoice').find(
        (record) => record.year === year && record.number === number,
      );
    }
    default:
      return undefined;
  }
}
