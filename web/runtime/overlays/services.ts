import type { Component } from 'svelte';
import { undo, undoStack, type ToastPort } from '../../records/index';
import { connectOverlays, type OverlayServices } from './overlay-port.svelte';
import { confirms } from './confirm/confirm.svelte';
import { overlayEnvironment } from './environment';
import { closeTopLayer } from './layers/layers.svelte';
import { installMenuOutsideCloser, menus } from './menus/menus.svelte';
import OverlayHosts from './OverlayHosts.svelte';
import { pickers } from './pickers/pickers.svelte';
import SheetSlot from './sheets/SheetSlot.svelte';
import { sheets } from './sheets/sheets.svelte';
import { StackSignal } from './toasts/stack-signal.svelte';
import { toasts } from './toasts/toasts.svelte';

// How the workspace connects the overlays: as its overlay services (hosts, Escape, toasts, what is open), and as
// the write pipeline's toast port with undo.

// The undo stack as reactive state for the toasts' Undo buttons. The stack has one change listener: this one.
const stackVersion = new StackSignal(undoStack);

/** Any overlay that keeps the workspace's keys away: a menu, a picker, the confirm dialog. */
export const overlayOpen = (): boolean =>
  menus.current !== null || pickers.current !== null || confirms.current !== null;

/** The overlay services for the workspace shell. */
export function overlayServices(): Partial<OverlayServices> {
  return {
    overlayOpen,
    sheetOpen: () => sheets.current !== null,
    closeTopLayer,
    toast: (text, options) => void toasts.toast(text, options),
    sheetHost: SheetSlot as Component,
    hosts: [OverlayHosts as Component],
  };
}

/** The write pipeline's toasts, with the Undo of undoable changes. */
export function overlayToastPort(): ToastPort {
  return {
    show: (request) =>
      void toasts.toast(request.text, {
        ...(request.tone === 'error' ? { tone: 'error' as const } : {}),
        ...(request.name !== undefined ? { name: request.name } : {}),
        ...(request.undo !== undefined ? { undoTx: request.undo } : {}),
      }),
  };
}

/**
 * Connects everything the workspace needs of the overlays while it is mounted: the services, the pipeline's undo
 * for toast buttons, and the outside-press closer of menus. Returns the function that disconnects.
 */
export function connectOverlayServices(doc: Document = document): () => void {
  const stops = [
    connectOverlays(overlayServices()),
    toasts.installUndo({ isTop: (txId) => stackVersion.isTop(txId), undo: (txId) => undo(txId) }),
    installMenuOutsideCloser(doc, () => overlayEnvironment().phone()),
  ];
  return () => {
    for (const stop of stops.reverse()) stop();
  };
}
