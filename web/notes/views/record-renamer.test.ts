import { describe, expect, it } from 'vitest';
import { recordById } from '../../records/index';
import { workspace } from '../../records/ops/testing/test-kit';
import { fakePorts } from '../testing/fake-ports.svelte';
import { folder, note, page } from '../testing/records';
import { recordRenamer } from './record-renamer';

const records = [
  folder('garden', 'Garden', null),
  note('plan', 'Plan', 'folder:notes-ideas'),
  page('project', 'house', 'House', 'folder:wiki-projects', { tag: 'house', status: 'Active' }),
];

describe('renaming from the last breadcrumb', () => {
  it.each<[string, boolean]>([
    ['folder:garden', true],
    ['note:plan', true],
    ['project:house', true],
    ['settings:main', false],
    ['note:gone', false],
  ])('%s may be renamed: %s', (id, can) => {
    const ports = fakePorts(workspace(records));
    expect(recordRenamer(() => ports.model.state, ports.dispatch).can(id)).toBe(can);
  });

  it.each([
    ['folder:garden', 'folder.rename', 'Yard'],
    ['note:plan', 'page.rename', 'Yard'],
    ['project:house', 'page.rename', 'Yard'],
  ])('renames %s by %s', async (id, op, title) => {
    const ports = fakePorts(workspace(records));
    recordRenamer(() => ports.model.state, ports.dispatch).run(id, title);
    await Promise.resolve();
    expect(ports.calls.map((call) => call.op)).toEqual([op]);
    expect(recordById(ports.model.state, id)?.title).toBe(title);
  });
});
