import { recordingControl } from './flush-ports';

// What the vault root asks of the workspace while it is mounted: save everything pending, open or close the
// settings screen, and whether a recording is running. With no workspace mounted there is nothing to save.

export interface MountedWorkspace {
  flush(): Promise<void>;
  showSettings(): Promise<boolean>;
  closeSettings(): void;
}

let mounted: MountedWorkspace | null = null;

/** Called by the workspace app as it mounts; returns the function it calls as it unmounts. */
export function registerMountedWorkspace(workspace: MountedWorkspace): () => void {
  mounted = workspace;
  return () => {
    if (mounted === workspace) mounted = null;
  };
}

/** Saves pending work of the mounted workspace (the lock and the window close rely on it succeeding). */
export function flushWorkspace(): Promise<void> {
  return mounted ? mounted.flush() : Promise.resolve();
}

/** Opens the settings screen; false when refused (already open, no workspace) or the flush failed. */
export function showSettings(): Promise<boolean> {
  return mounted ? mounted.showSettings() : Promise.resolve(false);
}

export function closeSettings(): void {
  mounted?.closeSettings();
}

/** Whether the recording runtime is in its `recording` phase. */
export function isRecording(): boolean {
  return recordingControl()?.recording() ?? false;
}
