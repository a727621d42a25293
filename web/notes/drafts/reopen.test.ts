import { describe, expect, it } from 'vitest';
import { workspace } from '../../records/ops/testing/test-kit';
import { folder, note } from '../testing/records';
import { draftTargetExists, reopenDraft } from './reopen';

const state = workspace([folder('ideas', 'Ideas', null), note('plan', 'Plan', 'folder:ideas')]);

function ports(hash: string) {
  const went: string[] = [];
  const marked: string[] = [];
  return {
    went,
    marked,
    go: (to: string) => void went.push(to),
    currentHash: () => hash,
    focus: (id: string) => void marked.push(id),
  };
}

describe('reopening a note with unsaved text', () => {
  it('goes to the note and marks its body to start editing', () => {
    const p = ports('#/notes');
    reopenDraft(state, 'note:plan', p);
    expect(p.went).toEqual(['#/notes/plan']);
    expect(p.marked).toEqual(['note:plan']);
  });

  it('only marks a note already shown, whose body then starts editing', () => {
    const p = ports('#/notes/plan');
    reopenDraft(state, 'note:plan', p);
    expect(p.went).toEqual([]);
    expect(p.marked).toEqual(['note:plan']);
  });

  it('does nothing for a note that no longer exists', () => {
    const p = ports('#/notes');
    reopenDraft(state, 'note:gone', p);
    expect([p.went, p.marked]).toEqual([[], []]);
    expect(draftTargetExists(state, 'note:gone')).toBe(false);
    expect(draftTargetExists(state, 'note:plan')).toBe(true);
  });
});
