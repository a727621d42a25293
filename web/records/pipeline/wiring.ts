import { systemClock } from '../dates/zone-clock';
import { newKey } from '../ids/ids';
import { loadOps } from '../ops-slot';
import { ActionTickets, type ActionTicket, type TicketOutcome } from './action-tickets';
import { currentBackend, onBackendChange, requireBackend } from './backend-slot';
import type { PipelineDeps } from './core';
import { FlushRegistry, type Flusher } from './flush-registry';
import type { PipelinePorts } from './ports';
import { ReloadGuard, type ReloadObjection, type ReloadPorts } from './reload-guard';
import { UndoStack } from './undo-stack';
import { WriteLifecycle } from './write-lifecycle';

// The document's one instance of each piece of write machinery. This module is loaded at start and stays small;
// the pipeline itself is a chunk that reads its services from here when it runs.

export const undoStack = new UndoStack();
export const writeLifecycle = new WriteLifecycle();
const flushRegistry = new FlushRegistry();
const tickets = new ActionTickets({ backend: currentBackend });

// A transaction id only means something to the vault that journaled it.
onBackendChange(() => undoStack.clear());

const SILENT_PORTS: PipelinePorts = {
  toasts: {
    show: (toast) => {
      if (toast.tone === 'error') console.warn(`pipeline: ${toast.text}`);
    },
  },
  navigation: { current: () => '', open: () => {} },
  view: { current: () => null, publish: () => {} },
  now: () => systemClock.iso(),
  // The device name is a preference, which the workspace session connects with the backend.
  deviceName: () => null,
};

// The interface's services stay a slot of this module: the pipeline chunk loads on the first write and reads them
// at each use, and they start silent, so no write fails for want of them; the workspace session connects its own.
let ports: PipelinePorts = SILENT_PORTS;

/** Connects the interface's services; parts not given keep what they were. */
export function connectPipeline(next: Partial<PipelinePorts>): void {
  ports = { ...ports, ...next };
}

/** The services of this document, read at each use so that a later connection takes effect. */
export function documentDeps(): PipelineDeps {
  return {
    toasts: { show: (toast) => ports.toasts.show(toast) },
    navigation: {
      current: () => ports.navigation.current(),
      open: (route) => ports.navigation.open(route),
    },
    view: { current: () => ports.view.current(), publish: (state) => ports.view.publish(state) },
    now: () => ports.now(),
    deviceName: () => ports.deviceName(),
    backend: requireBackend,
    ops: loadOps,
    stack: undoStack,
    newKey,
  };
}

export function showToast(text: string, tone: 'info' | 'error'): void {
  ports.toasts.show({ text, tone });
}

/** Registers a pending-edit saver; returns its unregisterer. */
export function onFlush(flusher: Flusher): () => void {
  return flushRegistry.onFlush(flusher);
}

/** Saves every pending edit, in registration order. */
export function flushAll(): Promise<void> {
  return flushRegistry.flushAll();
}

/** Reserves a user action that must not straddle a lock. */
export function reserveAction<T>(allows: () => boolean): ActionTicket<T> {
  return tickets.reserve<T>(allows);
}

/** Resolves once every action ticket live now has settled, with their outcomes; the lock's flush waits for this. */
export function actionsSettled(): Promise<TicketOutcome<unknown>['status'][]> {
  return tickets.settled();
}

export function liveActionCount(): number {
  return tickets.liveCount;
}

// A slot because a chunk that fails to load reports it here from wherever it was imported; the failure is kept
// until a guard is connected, so connecting late loses nothing.
let reloadGuard: ReloadGuard | null = null;
let codeFailed = false;

/**
 * Lets the document reload itself after its code failed to load. Writes in flight, live action tickets, an
 * offline vault or pending calls object; the shell adds its own objections (open overlays, focus in a field).
 */
export function connectReloadGuard(reloadPorts: ReloadPorts): ReloadGuard {
  reloadGuard?.stop();
  const guard = new ReloadGuard(reloadPorts);
  guard.object(() => !writeLifecycle.reloadSafe);
  guard.object(() => tickets.liveCount > 0);
  guard.object(() => {
    const status = currentBackend()?.status.get();
    return status !== undefined && (!status.online || status.pending > 0);
  });
  reloadGuard = guard;
  if (codeFailed) guard.codeFailedToLoad();
  return guard;
}

/** Adds a reason not to reload; returns its remover. */
export function objectToReload(objection: ReloadObjection): () => void {
  if (!reloadGuard) throw new Error('objectToReload: no reload guard connected');
  return reloadGuard.object(objection);
}

/** Marks that code failed to load; a connected guard starts checking for the new document. */
export function codeFailedToLoad(): void {
  codeFailed = true;
  reloadGuard?.codeFailedToLoad();
}

export function hasCodeFailedToLoad(): boolean {
  return codeFailed;
}
