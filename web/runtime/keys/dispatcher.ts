import { comboOfPress, normaliseCombo } from './combo';
import type { Shortcut, ShortcutId } from './shortcuts';
import { focusedElement, isTyping } from './typing';

// The workspace's own shortcuts, apart from the binding service: it listens in the capture phase so that its keys
// work wherever the focus is, and it knows which overlays a key must not reach through.

/** An action of the table; returning false declines the press (it keeps its default action). */
export type ShortcutAction = () => unknown;

export type ShortcutActions = Partial<Record<ShortcutId, ShortcutAction>>;

/** The action of an entry now, or undefined when the workspace has none for it (yet). */
export type ShortcutResolver = (id: ShortcutId) => ShortcutAction | undefined;

/** What the dispatcher needs to know about the workspace around it. */
export interface DispatcherPorts {
  /** The workspace is busy, locking, closing or behind the restore dialog. */
  readonly inert: () => boolean;
  /** Any overlay is open: palette, guide, menu, picker, confirm dialog, date entry. */
  readonly overlayOpen: () => boolean;
  readonly sheetOpen: () => boolean;
  readonly paletteOpen: () => boolean;
  readonly closePalette: () => void;
  readonly apple: () => boolean;
  readonly document: () => Document;
}

const LEFT_TO_FIELDS: ReadonlySet<ShortcutId> = new Set(['undo', 'redo']);

export class WorkspaceKeys {
  readonly #ids = new Map<string, ShortcutId>();
  readonly #actions: ShortcutResolver;
  readonly #ports: DispatcherPorts;

  constructor(
    table: readonly Shortcut[],
    actions: ShortcutActions | ShortcutResolver,
    ports: DispatcherPorts,
  ) {
    for (const entry of table) {
      for (const key of [entry.key, ...(entry.aliases ?? [])])
        this.#ids.set(normaliseCombo(key), entry.id);
    }
    this.#actions = typeof actions === 'function' ? actions : (id) => actions[id];
    this.#ports = ports;
  }

  /** The table entry a combination belongs to. */
  idOf(combo: string): ShortcutId | undefined {
    return this.#ids.get(combo);
  }

  handle(event: KeyboardEvent): void {
    const ports = this.#ports;
    if (ports.inert() || event.defaultPrevented || event.isComposing) return;
    if (event.key === 'Dead' || event.getModifierState('AltGraph')) return;
    const id = this.#ids.get(comboOfPress(event, ports.apple()));
    if (!id) return;
    const action = this.#actions(id);
    if (!action) return;

    let handled: boolean;
    if (LEFT_TO_FIELDS.has(id) && isTyping(focusedElement(ports.document()))) return;
    if (id === 'search' && ports.paletteOpen()) {
      ports.closePalette();
      handled = true;
    } else if (id === 'help') {
      if (ports.overlayOpen() || ports.sheetOpen()) return;
      handled = action() !== false;
    } else {
      if (ports.overlayOpen()) return;
      handled = action() !== false;
    }
    if (handled) {
      event.preventDefault();
      event.stopPropagation();
    }
  }

  /** Listens in the capture phase; returns the remover. */
  start(target: EventTarget): () => void {
    const onKey = (event: Event): void => this.handle(event as KeyboardEvent);
    target.addEventListener('keydown', onKey, { capture: true });
    return () => target.removeEventListener('keydown', onKey, { capture: true });
  }
}
