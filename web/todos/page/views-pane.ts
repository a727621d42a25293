import {
  leastUsedColour,
  recordsOfType,
  type StoredRecord,
  type TransactionResult,
  type WorkspaceState,
} from '../../records/index';

// What the views pane lists beside the fixed views (projects by status, places), and the inline "new project":
// the call it makes and the project it made.

export const NEW_PROJECT_FAILED = 'Could not create the project';

const collator = new Intl.Collator('sl');

export const titleOf = (rec: StoredRecord): string =>
  typeof rec.title === 'string' && rec.title !== '' ? rec.title : rec.slug;

const byTitle = (a: StoredRecord, b: StoredRecord): number =>
  collator.compare(titleOf(a), titleOf(b));

export interface PaneRecords {
  readonly active: readonly StoredRecord[];
  readonly paused: readonly StoredRecord[];
  readonly done: readonly StoredRecord[];
  readonly places: readonly StoredRecord[];
}

/** Projects that are not archived, as active (any status but Paused and Done), paused and done; places by title. */
export function paneRecords(state: WorkspaceState): PaneRecords {
  const projects = recordsOfType(state, 'project')
    .filter((rec) => rec.archived == null)
    .sort(byTitle);
  return {
    active: projects.filter((rec) => rec.status !== 'Paused' && rec.status !== 'Done'),
    paused: projects.filter((rec) => rec.status === 'Paused'),
    done: projects.filter((rec) => rec.status === 'Done'),
    places: recordsOfType(state, 'place')
      .filter((rec) => rec.archived == null)
      .sort(byTitle),
  };
}

/** The create call of a typed name, coloured with the colour fewest projects have; nothing for a blank name. */
export function newProjectArgs(
  state: WorkspaceState,
  text: string,
): Readonly<Record<string, unknown>> | null {
  const title = text.trim();
  if (title === '') return null;
  return { type: 'project', title, props: { color: leastUsedColour(state) } };
}

/** The project a create made. */
export function createdProject(result: TransactionResult): StoredRecord | undefined {
  for (const change of result.changes) {
    if (change.kind === 'rec' && change.before === null && change.after?.type === 'project')
      return change.after;
  }
  return undefined;
}
