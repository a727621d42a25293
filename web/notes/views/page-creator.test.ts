import { describe, expect, it } from 'vitest';
import { recordById, type FolderRecord } from '../../records/index';
import { workspace } from '../../records/ops/testing/test-kit';
import { fakePorts } from '../testing/fake-ports.svelte';
import { folder } from '../testing/records';
import { PageCreator } from './page-creator';
import '../ops/index';

const IDEAS = folder('ideas', 'Ideas', null);
const TOPICS = folder('topics', 'Topics', null, { tree: 'wiki' });

describe('creating from a folder marks a note to be written in', () => {
  it.each<[string, typeof IDEAS, boolean, boolean]>([
    ['a note created and opened', IDEAS, true, true],
    ['a note created and left closed', IDEAS, false, false],
    ['a wiki page created and opened', TOPICS, true, false],
  ])('%s: marked %s', async (_, home, open, marked) => {
    const ports = fakePorts(workspace([IDEAS, TOPICS]));
    const focused: string[] = [];
    const creator = new PageCreator(ports, (id) => void focused.push(id));
    const target = recordById(ports.model.state, home.id) as FolderRecord;
    expect(await creator.create(target, 'Seed list', open)).toBeNull();
    expect(focused.length).toBe(marked ? 1 : 0);
    if (marked) expect(recordById(ports.model.state, focused[0])?.title).toBe('Seed list');
  });

  it('marks nothing when the create is refused', async () => {
    const ports = fakePorts(workspace([IDEAS]));
    const focused: string[] = [];
    const creator = new PageCreator(ports, (id) => void focused.push(id));
    const target = recordById(ports.model.state, IDEAS.id) as FolderRecord;
    expect(await creator.create(target, '   ', true)).not.toBeNull();
    expect(focused).toEqual([]);
  });
});
