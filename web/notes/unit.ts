import { NOTES_FEATURE } from '../records/index';
import type { PageLoader, SectionLoader, UiUnit } from '../runtime/index';

// The notes unit: the notes area's page (the tree's top, folders, notes and the day without its note), the body
// section of notes and the notes section of places and projects.

export const notesPage: PageLoader = () => import('./views/NotesArea.svelte');
const bodySection: SectionLoader = () => import('./editor/NoteBodySection.svelte');
const notesSection: SectionLoader = () => import('./views/NotesSectionPart.svelte');

export const notesUnit: UiUnit = {
  feature: NOTES_FEATURE,
  name: 'Notes',
  icon: 'note',
  sidebar: [{ key: 'notes', label: 'Notes', icon: 'note', href: '#/notes', order: 30 }],
  register(registry) {
    registry.page('notes', notesPage);
    registry.section('note', { key: 'body', order: 10, label: 'Body', load: bodySection });
    for (const type of ['project', 'place'])
      registry.section(type, { key: 'notes', order: 4, label: 'Notes', load: notesSection });
  },
};
