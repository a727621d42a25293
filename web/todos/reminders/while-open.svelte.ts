import { untrack } from 'svelte';

// The reminders live from the vault's opening to its closing: started each time the workspace is ready, stopped
// when it is not (locked, closed), so their memory of firings is rebuilt from the state of each opening.

/** Runs `start` while `open()` holds and stops what it started when it no longer does; returns the final stop. */
export function whileOpen(open: () => boolean, start: () => () => void): () => void {
  return $effect.root(() => {
    $effect(() => {
      if (!open()) return;
      return untrack(start);
    });
  });
}
