import type { Component } from 'svelte';
import type { StoredRecord } from '../../records/index';
import type { SidebarMode } from './layout-state.svelte';
import type { PageAction } from './page-actions.svelte';

// Parts of the frame that later features fill: the recordings library in the sidebar, the workspace actions
// button in the heading row, and the object page. Until they arrive the frame leaves their places empty, so the
// slot needs no filling at start-up; a feature fills its part when it loads, which is later than the frame mounts.

export type SidebarContentProps = {
  mode: SidebarMode;
  /** Call after the user chose an entry (closes the sidebar on phones). */
  picked: () => void;
};

export type ObjectPageProps = {
  record: StoredRecord;
  base: string;
};

export interface WorkspaceParts {
  readonly sidebar: Component<SidebarContentProps> | null;
  readonly headingActions: Component | null;
  readonly objectPage: Component<ObjectPageProps> | null;
  /** Entries the page bar's more menu adds after the page's own (bookmarking the recording on screen). */
  readonly pageBarExtras: (() => readonly PageAction[]) | null;
}

class PartsStore {
  parts = $state.raw<WorkspaceParts>({
    sidebar: null,
    headingActions: null,
    objectPage: null,
    pageBarExtras: null,
  });

  connect(next: Partial<WorkspaceParts>): () => void {
    const before = this.parts;
    this.parts = { ...before, ...next };
    return () => {
      this.parts = before;
    };
  }
}

export const workspaceParts = new PartsStore();

/** Fills parts of the frame; returns the function that empties them again. */
export const connectWorkspaceParts = (next: Partial<WorkspaceParts>): (() => void) =>
  workspaceParts.connect(next);
