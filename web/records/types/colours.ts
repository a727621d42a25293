import type { StoredRecord, WorkspaceState } from '../model/record';

export const COLOURS = [
  'blue',
  'plum',
  'crimson',
  'brown',
  'teal',
  'orange',
  'amber',
  'green',
  'gray',
] as const;
export type Colour = (typeof COLOURS)[number];

/** The colours a project may be given without being asked; the last three are for the user to choose. */
export const PROJECT_COLOURS: readonly Colour[] = COLOURS.slice(0, 6);

/** 32-bit FNV-1a over UTF-16 code units. */
export function fnv1a(text: string): number {
  let hash = 2166136261;
  for (let i = 0; i < text.length; i++) {
    hash ^= text.charCodeAt(i);
    hash = Math.imul(hash, 16777619) >>> 0;
  }
  return hash >>> 0;
}

export function isColour(value: unknown): value is Colour {
  return typeof value === 'string' && (COLOURS as readonly string[]).includes(value);
}

/** A project's own colour, else a stable one picked from its id. */
export function projectColour(project: StoredRecord): Colour {
  if (isColour(project.color)) return project.color;
  return PROJECT_COLOURS[fnv1a(project.id) % PROJECT_COLOURS.length] ?? 'blue';
}

function isActiveProject(record: StoredRecord): boolean {
  return record.type === 'project' && record.status !== 'Done' && !record.archived;
}

/** The colour for a new project: the one fewest active projects show, the earlier colour winning ties. */
export function leastUsedColour(state: WorkspaceState): Colour {
  const uses = new Map<Colour, number>(PROJECT_COLOURS.map((colour) => [colour, 0]));
  for (const record of state.recs.values()) {
    if (!isActiveProject(record)) continue;
    const colour = projectColour(record);
    const count = uses.get(colour);
    if (count !== undefined) uses.set(colour, count + 1);
  }
  let best: Colour = PROJECT_COLOURS[0] ?? 'blue';
  let fewest = Infinity;
  for (const colour of PROJECT_COLOURS) {
    const count = uses.get(colour) ?? 0;
    if (count < fewest) {
      best = colour;
      fewest = count;
    }
  }
  return best;
}
