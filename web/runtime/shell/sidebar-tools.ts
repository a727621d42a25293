import type { RailTool } from '../rail/rail-tool';
import type { SidebarMode } from './layout-state.svelte';

// The rail tools that show the sidebar in one of its modes.

export interface SidebarView {
  readonly mode: SidebarMode;
  readonly sidebarVisible: boolean;
}

export function sidebarModeTools(
  view: SidebarView,
  choose: (mode: SidebarMode) => unknown,
): RailTool[] {
  const shows = (mode: SidebarMode): boolean => view.sidebarVisible && view.mode === mode;
  const recordingsShown = shows('recordings');
  return [
    {
      id: 'recent',
      label: 'Recent recordings',
      icon: 'history',
      pressed: shows('recent'),
      hint: 'Recent recordings',
      run: () => choose('recent'),
    },
    {
      id: 'bookmarks',
      label: 'Bookmarks',
      icon: 'bookmark',
      pressed: shows('bookmarks'),
      hint: 'Bookmarks',
      run: () => choose('bookmarks'),
    },
    {
      id: 'recordings',
      label: recordingsShown ? 'Hide recordings' : 'Show recordings',
      icon: 'mic',
      pressed: recordingsShown,
      expanded: recordingsShown,
      hint: 'Recordings',
      run: () => choose('recordings'),
    },
    {
      id: 'folders',
      label: 'Folders',
      icon: 'folder',
      pressed: shows('folders'),
      hint: 'Folders',
      run: () => choose('folders'),
    },
    {
      id: 'archive',
      label: 'Archive',
      icon: 'archive',
      pressed: shows('archive'),
      run: () => choose('archive'),
    },
    {
      id: 'trash',
      label: 'Trash',
      icon: 'trash',
      pressed: shows('trash'),
      run: () => choose('trash'),
    },
  ];
}
