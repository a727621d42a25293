import { describe, expect, it } from 'vitest';
import { workspace } from '../../records/ops/testing/test-kit';
import { folder, note, page } from '../testing/records';
import { boundFolderOf, notesOf } from './notes-section';

const TODAY = '2026-10-20';
const garden = page('place', 'garden', 'Garden', 'folder:wiki-places');
const places = folder('n-places', 'Places', null);
const gardenNotes = folder('n-garden', 'Garden', 'folder:n-places', { bind: 'place:garden' });
const deeper = folder('n-sheds', 'Sheds', 'folder:n-garden');

const at = (day: string, extra: Record<string, unknown> = {}) => ({
  updated: `${day}T10:00:00`,
  ...extra,
});

describe('notes of a place or project', () => {
  it('is absent while no folder is bound to the record', () => {
    const state = workspace([garden, places]);
    expect(boundFolderOf(state, 'place:garden')).toBeUndefined();
    expect(notesOf(state, garden, TODAY)).toBeUndefined();
  });

  it('lists the direct, unarchived notes of the bound folder, newest first', () => {
    const state = workspace([
      garden,
      places,
      gardenNotes,
      deeper,
      note('old', 'Soil', 'folder:n-garden', at('2026-10-01')),
      note('new', 'Seeds', 'folder:n-garden', at('2026-10-20')),
      note(
        'gone',
        'Tools',
        'folder:n-garden',
        at('2026-10-19', { archived: '2026-10-19T11:00:00' }),
      ),
      note('shed', 'Roof', 'folder:n-sheds', at('2026-10-18')),
    ]);
    const notes = notesOf(state, garden, TODAY);
    expect(notes?.folder.id).toBe('folder:n-garden');
    expect(notes?.path).toBe('Notes › Places › Garden');
    expect(notes?.href).toBe('#/notes/f/n-garden');
    expect(notes?.rows.map((row) => [row.title, row.updated])).toEqual([
      ['Seeds', 'today'],
      ['Soil', '1. 10.'],
    ]);
  });
});
