import { describe, expect, it } from 'vitest';
import { workspace } from '../../records/ops/testing/test-kit';
import { folder, note, page } from '../testing/records';
import { notesFolderTargets } from './folder-targets';

describe('folder picker targets', () => {
  const work = folder('work', 'Work', null);
  const plans = folder('plans', 'Plans', 'folder:work');
  const state = workspace([
    work,
    plans,
    note('a', 'A', 'folder:work'),
    page('topic', 't', 'Soil', 'folder:wiki-topics', { sources: [] }),
  ]);

  it('offers a note the other Notes folders, not its own or any Wiki folder', () => {
    const choices = notesFolderTargets(state, ['note:a']);
    expect(choices).toMatchObject({ tree: 'notes', current: 'folder:work' });
    expect(choices.targets).toContain('folder:plans');
    expect(choices.targets).toContain('folder:notes-inbox');
    expect(choices.targets).not.toContain('folder:work');
    expect(choices.targets.some((id) => id.startsWith('folder:wiki-'))).toBe(false);
  });

  it('keeps a folder out of its own subtree', () => {
    const choices = notesFolderTargets(state, ['folder:work']);
    expect(choices.targets).not.toContain('folder:plans');
    expect(choices.targets).not.toContain('folder:work');
  });

  it('keeps a wiki page out of the people folders', () => {
    const choices = notesFolderTargets(state, ['topic:t']);
    expect(choices.tree).toBe('wiki');
    expect(choices.targets).not.toContain('folder:wiki-people');
    expect(choices.targets).not.toContain('folder:wiki-topics');
  });
});
