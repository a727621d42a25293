import { onDestroy } from 'svelte';
import { LAYER_RANKS, LayerHandle, LayerStack, type LayerKind } from './layer-stack';

// The document's layer stack, with a counter the interface can read reactively (is anything open?).

class DocumentLayers {
  version = $state(0);
  readonly stack = new LayerStack(() => {
    this.version += 1;
  });

  /** Whether an entry of the kind is open; reactive. */
  has(kind: LayerKind): boolean {
    void this.version;
    return this.stack.has(LAYER_RANKS[kind]);
  }

  /** Whether any entry is open; reactive. */
  get any(): boolean {
    void this.version;
    return this.stack.size > 0;
  }
}

export const layers = new DocumentLayers();

/** Adds a layer with its close function and rank; returns the function that releases it. */
export function pushLayer(close: () => void, rank: number): () => void {
  return layers.stack.push(close, rank);
}

/** Closes the top layer; false when none was open. */
export function closeTopLayer(): boolean {
  return layers.stack.closeTop();
}

/**
 * A handle for one kind of overlay. Created while a component initialises, it is released when the component
 * unmounts, and `onUnmount` then runs if the layer was still open.
 */
export function layerHandle(kind: LayerKind, onUnmount?: () => void): LayerHandle {
  const handle = new LayerHandle(layers.stack, LAYER_RANKS[kind]);
  try {
    onDestroy(() => {
      const wasOpen = handle.isOpen;
      handle.release();
      if (wasOpen) onUnmount?.();
    });
  } catch {
    // Outside a component's initialisation the owner releases the handle itself.
  }
  return handle;
}
