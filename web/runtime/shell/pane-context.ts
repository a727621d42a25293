import { getContext, setContext } from 'svelte';
import type { PaneStore } from './pane-store.svelte';

// The workspace app hands its pane store to the pages it shows, so a page's own resizable pane (the calendar's
// todo lane) keeps its size where the shell keeps the others'.

const PANES_KEY = Symbol('panes');

/** Called by the workspace app while it initialises. */
export function providePanes(panes: PaneStore): void {
  setContext(PANES_KEY, panes);
}

/** The workspace app's pane store, or null for a page shown outside one; call while a component initialises. */
export function contextPanes(): PaneStore | null {
  return getContext<PaneStore | undefined>(PANES_KEY) ?? null;
}
