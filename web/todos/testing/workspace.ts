import {
  baselineRecords,
  buildState,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { person, place, project, todo } from '../../records/testing/fixtures';

// A small workspace for the todos tests: a place and two projects with tags, a few people (two of them share a first
// name), and whatever todos a test adds. Today is a Tuesday.

export const TODAY = '2026-10-20';
export const NOW = '2026-10-20T10:00:00';

export const HOME = 'place:home';
export const GARDEN = 'project:garden';
export const BOOKS = 'project:books';
export const ALEX = 'person:alex';
export const SAM = 'person:sam';

export const CONTEXT_RECORDS: readonly StoredRecord[] = [
  place('home', 'Home'),
  project('garden', 'Garden', { color: 'green' }),
  project('books', 'Books'),
  person('alex', 'Alex Moss'),
  person('sam', 'Sam Reed'),
  person('jan', 'Jan Novak'),
  person('jan-k', 'Jan Kos'),
  person('old', 'Oldrich Past', { archived: '2026-01-01T00:00:00' }),
];

export function todosWorkspace(extra: readonly StoredRecord[] = []): WorkspaceState {
  return buildState([...baselineRecords(), ...CONTEXT_RECORDS, ...extra], [], 3);
}

export { todo };
