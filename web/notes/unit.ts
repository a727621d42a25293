import { NOTES_FEATURE } from '../records/index';
import type { PageLoader, UiUnit } from '../runtime/index';

// The notes unit: the notes area's page (the tree's top, folders, notes and the day without its note).

const notesPage: PageLoader = () => import('./views/NotesPage.svelte');

export const notesUnit: UiUnit = {
  feature: NOTES_FEATURE,
  name: 'Notes',
  icon: 'note',
  sidebar: [{ key: 'notes', label: 'Notes', icon: 'note', href: '#/notes', order: 30 }],
  register(registry) {
    registry.page('notes', notesPage);
  },
};
