import { typeOfId } from '../../records/index';
import type { TodoView } from './view';

// A todo's context is where it belongs: a place or a project. A todo may also name a project of its own, which
// then outranks a project context.

export const isProjectId = (id: string | null | undefined): id is string =>
  typeof id === 'string' && typeOfId(id) === 'project';

export const isPlaceId = (id: string | null | undefined): id is string =>
  typeof id === 'string' && typeOfId(id) === 'place';

export function projectOf(view: Pick<TodoView, 'project' | 'context'>): string | undefined {
  return view.project ?? (isProjectId(view.context) ? view.context : undefined);
}

export function placeOf(view: Pick<TodoView, 'context'>): string | undefined {
  return isPlaceId(view.context) ? view.context : undefined;
}

/**
 * The project a todo should have after its context changes: it follows a project context unless the todo names
 * a project of its own that differs from the context. Nothing when the project stays.
 */
export function projectAfterContext(
  view: Pick<TodoView, 'project' | 'context'>,
  context: string | null | undefined,
): { project: string | null } | undefined {
  if (view.project !== undefined && view.project !== view.context) return undefined;
  const project = isProjectId(context) ? context : null;
  return project === (view.project ?? null) ? undefined : { project };
}
