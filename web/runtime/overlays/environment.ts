import type { WorkspaceState } from '../../records/index';
import { workspace } from '../workspace-model.svelte';

// What the overlays read of the workspace around them. The document's workspace model serves; tests and the
// probe page give their own.

export interface OverlayEnvironment {
  /** The phone layout: menus and pickers become bottom sheets, the sheet fills the window. */
  readonly phone: () => boolean;
  readonly state: () => WorkspaceState;
  readonly today: () => string;
  /** Raises the workspace's module-load failure flag. */
  readonly chunkFailed: () => void;
  /** Whether the pointer can hover (tooltips need it). */
  readonly hover: () => boolean;
  readonly reload: () => void;
}

function canHover(): boolean {
  if (typeof window === 'undefined' || typeof window.matchMedia !== 'function') return false;
  return window.matchMedia('(hover: hover)').matches;
}

export const documentEnvironment: OverlayEnvironment = {
  phone: () => workspace.phone,
  state: () => workspace.state,
  today: () => workspace.today,
  chunkFailed: () => {
    workspace.chunkFailed = true;
  },
  hover: canHover,
  reload: () => window.location.reload(),
};

// A slot only so that tests and the probe page can stand in for the workspace: it starts as the document's own.
let environment: OverlayEnvironment = documentEnvironment;

export const overlayEnvironment = (): OverlayEnvironment => environment;

/** Replaces parts of the environment; returns the function that restores the previous one. */
export function setOverlayEnvironment(parts: Partial<OverlayEnvironment>): () => void {
  const before = environment;
  environment = { ...before, ...parts };
  return () => {
    environment = before;
  };
}
