import { BACKEND_NOT_READY, type PipelineBackend } from './backend';

// The open vault's backend, registered by the workspace session once the vault is open. A slot of this module
// because the write pipeline is reached through `dispatch` from every view, and the backend changes with each
// unlock; before one is set a write fails "backend not ready" rather than reaching another vault.

let current: PipelineBackend | null = null;
const listeners = new Set<(backend: PipelineBackend | null) => void>();

export function setBackend(backend: PipelineBackend | null): void {
  if (backend === current) return;
  current = backend;
  for (const listener of listeners) listener(backend);
}

/** The registered backend; fails "backend not ready" before the shell registered one. */
export function requireBackend(): PipelineBackend {
  if (!current) throw new Error(BACKEND_NOT_READY);
  return current;
}

export function currentBackend(): PipelineBackend | null {
  return current;
}

/** Told whenever another backend (or none) is registered. */
export function onBackendChange(listener: (backend: PipelineBackend | null) => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}
