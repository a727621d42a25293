import { messageOf } from '../../records/index';
import {
  paletteRows,
  stepActive,
  type PaletteEntry,
  type PaletteSources,
  type PaletteTab,
} from './palette-rows';

// The command palette's state: open or not, the input and tab, the active row, and a row that runs. Rows are
// re-derived from the sources whenever the input, the tab or what the sources read changes.

export interface PalettePorts {
  readonly sources: PaletteSources;
  /** Opens a record's address: saves pending edits, closes the settings and the phone sidebar, then goes. */
  readonly open: (href: string) => Promise<unknown>;
}

export class CommandPalette {
  #open = $state(false);
  #input = $state('');
  #tab = $state<PaletteTab>('all');
  #active = $state(0);
  #busy = $state(false);
  #error = $state('');
  readonly #ports: PalettePorts;

  readonly #rows = $derived.by<PaletteEntry[]>(() =>
    this.#open ? paletteRows(this.#input, this.#tab, this.#ports.sources) : [],
  );

  constructor(ports: PalettePorts) {
    this.#ports = ports;
  }

  get isOpen(): boolean {
    return this.#open;
  }
  get input(): string {
    return this.#input;
  }
  get tab(): PaletteTab {
    return this.#tab;
  }
  get rows(): PaletteEntry[] {
    return this.#rows;
  }
  /** The active row's index; -1 without rows. */
  get active(): number {
    return this.#rows.length === 0 ? -1 : Math.min(this.#active, this.#rows.length - 1);
  }
  get busy(): boolean {
    return this.#busy;
  }
  get error(): string {
    return this.#error;
  }

  /** Opens an empty palette on the All tab. */
  show(): void {
    if (this.#open) return;
    this.#input = '';
    this.#tab = 'all';
    this.#reset();
    this.#open = true;
  }

  /** Closes it, unless a row is running. */
  close(): boolean {
    if (!this.#open || this.#busy) return false;
    this.#open = false;
    return true;
  }

  toggle(): void {
    if (this.#open) this.close();
    else this.show();
  }

  setInput(text: string): void {
    this.#input = text;
    this.#reset();
  }

  setTab(tab: PaletteTab): void {
    this.#tab = tab;
    this.#reset();
  }

  move(step: 1 | -1): void {
    this.#active = stepActive(this.active, step, this.#rows.length);
  }

  first(): void {
    this.#active = 0;
  }

  activate(index: number): void {
    if (index >= 0 && index < this.#rows.length) this.#active = index;
  }

  /**
   * Runs a row (the active one when none is given): the palette closes first, so what the row opens gets the focus;
   * a row that fails opens it again with its message.
   */
  async run(index = this.active): Promise<void> {
    const row = this.#rows[index];
    if (!row || this.#busy) return;
    this.#busy = true;
    this.#error = '';
    const input = this.#input;
    const tab = this.#tab;
    this.#open = false;
    try {
      if (row.href !== undefined) await this.#ports.open(row.href);
      else await row.run?.();
    } catch (failure) {
      this.#input = input;
      this.#tab = tab;
      this.#active = index;
      this.#error = messageOf(failure);
      this.#open = true;
    } finally {
      this.#busy = false;
    }
  }

  #reset(): void {
    this.#active = 0;
    this.#error = '';
  }
}
