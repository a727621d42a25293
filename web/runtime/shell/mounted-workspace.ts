// What the vault root asks of the workspace while it is mounted: save everything pending, open or close the
// settings screen. The root mounts a new workspace after every unlock, so the line between them is attached as a
// workspace mounts and detached as it unmounts; the entry module builds the one line and hands it to both.
// With no workspace mounted there is nothing to save.

export interface MountedWorkspace {
  flush(): Promise<void>;
  showSettings(): Promise<boolean>;
  closeSettings(): void;
}

export class WorkspaceLink {
  #mounted: MountedWorkspace | null = null;

  /** Called as a workspace mounts; returns the function it calls as it unmounts. */
  attach(workspace: MountedWorkspace): () => void {
    this.#mounted = workspace;
    return () => {
      if (this.#mounted === workspace) this.#mounted = null;
    };
  }

  /** Saves pending work of the mounted workspace (the lock and the window close rely on it succeeding). */
  flush(): Promise<void> {
    return this.#mounted ? this.#mounted.flush() : Promise.resolve();
  }

  /** Opens the settings screen; false when refused (already open, no workspace) or the flush failed. */
  showSettings(): Promise<boolean> {
    return this.#mounted ? this.#mounted.showSettings() : Promise.resolve(false);
  }

  closeSettings(): void {
    this.#mounted?.closeSettings();
  }
}
