import { describe, expect, it } from 'vitest';
import { leastUsedColour, type TransactionResult } from '../../records/index';
import { place, project } from '../../records/testing/fixtures';
import { opRunner } from '../../records/testing/op-runner';
import '../../notes/ops/index';
import { todosWorkspace } from '../testing/workspace';
import { createdProject, newProjectArgs, paneRecords } from './views-pane';

// Garden (green) and Books (Active) come with the workspace, and the place Home.
const state = todosWorkspace([
  project('zeta', 'Žaba'),
  project('cas', 'Čas', { status: 'Paused' }),
  project('ant', 'Ant', { status: 'Paused' }),
  project('old', 'Old', { status: 'Done' }),
  project('gone', 'Gone', { archived: '2026-01-01T00:00:00' }),
  place('attic', 'Attic'),
]);

const runner = opRunner('pane', '2026-10-20T10:00:00');

const titles = (recs: readonly { title?: unknown }[]) => recs.map((rec) => rec.title);

describe('the views pane', () => {
  it('lists active, paused and done projects apart, in Slovenian order, and leaves archived ones out', () => {
    const records = paneRecords(state);
    expect([
      titles(records.active),
      titles(records.paused),
      titles(records.done),
      titles(records.places),
    ]).toEqual([['Books', 'Garden', 'Žaba'], ['Ant', 'Čas'], ['Old'], ['Attic', 'Home']]);
  });

  it.each([
    ['  Roof  ', 'Roof'],
    ['', null],
    ['   ', null],
  ])('creates a project from %j', (text, title) => {
    expect(newProjectArgs(state, text)).toEqual(
      title === null ? null : { type: 'project', title, props: { color: leastUsedColour(state) } },
    );
  });

  it('finds the project a create made among its changes', () => {
    const roof = project('roof', 'Roof');
    const result = (changes: TransactionResult['changes']): TransactionResult => ({
      txId: 'tx-1',
      op: 'page.create',
      actor: { who: 'tamsel' },
      at: '2026-10-20T10:00:00',
      changes,
      undoable: true,
      activity: [],
    });
    const folder = { ...project('x', 'x'), id: 'folder:roof', type: 'folder' };
    expect(
      createdProject(
        result([
          { kind: 'rec', id: folder.id, before: null, after: folder },
          { kind: 'rec', id: roof.id, before: null, after: roof },
        ]),
      )?.slug,
    ).toBe('roof');
    expect(
      createdProject(result([{ kind: 'rec', id: roof.id, before: roof, after: roof }])),
    ).toBeUndefined();
  });
});

describe('a project made from the pane', () => {
  it('is created by the engine with the least used colour and found among the changes', () => {
    const args = newProjectArgs(state, 'Roof')!;
    const outcome = runner.run(state, 'page.create', {
      ...args,
      id: 'project:01roof0000000000000000000',
      boundFolderId: 'folder:01roof0000000000000000000',
    });
    const made = createdProject(outcome.result);
    expect([made?.title, made?.color, made?.status]).toEqual([
      'Roof',
      leastUsedColour(state),
      'Active',
    ]);
  });
});
