// Backlinks of a much-mentioned record in a workspace of 20,000 records, and the scanning they rest on.
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/links.bench.ts
import { bench, describe } from 'vitest';
import { applyChanges, backlinks, buildState, scanLinks, type WorkspaceState } from '../records';
import { generateWorkspace } from '../records/testing/workspace-generator';

const TOTAL = 20_000;
const MENTIONS = 2_000;
const { records, bodies } = generateWorkspace(TOTAL);

const project = {
  id: 'project:roof-repair',
  type: 'project',
  slug: 'roof-repair',
  title: 'Roof repair',
  aliases: ['Roof'],
  archived: null,
  created: '2026-01-01T09:00:00',
  createdBy: 'tamsel@bench',
  updated: '2026-01-01T09:00:00',
  updatedBy: 'tamsel@bench',
  folder: 'folder:wiki-projects',
  tag: 'roof-repair',
  status: 'Active',
};

// Every n-th note text mentions the project, by tag, title or alias, somewhere in its body.
const step = Math.max(1, Math.floor(bodies.length / MENTIONS));
let mentioned = 0;
const mentioningBodies = bodies.map(([id, text], index): [string, string] => {
  if (index % step !== 0 || mentioned >= MENTIONS) return [id, text];
  mentioned += 1;
  const token =
    ['#roof-repair', '[[Roof repair]]', '[[Roof|the roof]]'][index % 3] ?? '#roof-repair';
  const lines = text.split('\n');
  lines.splice(
    Math.min(3, lines.length),
    0,
    `- [ ] ask about ${token} before the rain, and ${token} costs`,
  );
  return [id, lines.join('\n')];
});

const state = buildState([...records, project], mentioningBodies);
const [firstId, firstText] = mentioningBodies[0] ?? ['', ''];
const longText = mentioningBodies
  .map(([, text]) => text)
  .slice(0, 200)
  .join('\n');

function afterOneEdit(from: WorkspaceState, n: number): WorkspaceState {
  return applyChanges(from, [
    { kind: 'body', id: firstId, before: null, after: `${firstText}\nedit ${n}` },
  ]);
}

/** A record change: lookup tables and relation indexes are rebuilt too, and so is the graph. */
function afterRecordEdit(from: WorkspaceState, n: number): WorkspaceState {
  return applyChanges(from, [
    {
      kind: 'rec',
      id: project.id,
      before: null,
      after: { ...project, updated: `2026-02-0${(n % 9) + 1}T10:00:00` },
    },
  ]);
}

const found = backlinks(state, project.id);
console.log(
  `links bench: ${state.recs.size} records, ${state.bodies.size} texts, ` +
    `${found?.total ?? 0} backlinks of ${project.id}, ${longText.length} characters in the long text`,
);

describe('backlinks', () => {
  bench('backlinks of a record mentioned 2,000 times (graph built)', () => {
    backlinks(state, project.id);
  });

  let edits = 0;
  let current = state;
  bench('backlinks after a text edit (graph rebuilt from 20,000 records)', () => {
    edits += 1;
    current = afterOneEdit(current, edits);
    backlinks(current, project.id);
  });

  bench('backlinks after a record edit (lookup, relations and graph rebuilt)', () => {
    edits += 1;
    current = afterRecordEdit(current, edits);
    backlinks(current, project.id);
  });

  bench('first 5 snippets of a record mentioned 2,000 times', () => {
    const found = backlinks(current, project.id);
    for (const entry of found?.mentionedIn.notes.slice(0, 5) ?? []) void entry.snippet;
  });
});

describe('scanning', () => {
  bench('scanLinks of 200 notes in one text', () => {
    scanLinks(longText);
  });
});
