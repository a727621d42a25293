// The document's undo and redo lists of transaction ids. `version` rises with every change so that whatever shows
// an undo button (a toast) can re-evaluate whether its transaction is still the top.

export const UNDO_LIMIT = 100;

export class UndoStack {
  private undoList: string[] = [];
  private redoList: string[] = [];
  private changed: (() => void) | null = null;
  /** Rises with every change of either list. */
  version = 0;

  constructor(readonly max = UNDO_LIMIT) {}

  /** Called after every change; the interface mirrors `version` into its reactive state through it. */
  onChange(listener: (() => void) | null): void {
    this.changed = listener;
  }

  get undoIds(): readonly string[] {
    return this.undoList;
  }

  get redoIds(): readonly string[] {
    return this.redoList;
  }

  /** Appends a new transaction; the oldest falls off past the limit, and redo no longer applies. */
  push(txId: string): void {
    this.undoList.push(txId);
    if (this.undoList.length > this.max) this.undoList.splice(0, this.undoList.length - this.max);
    this.redoList = [];
    this.bump();
  }

  top(): string | undefined {
    return this.undoList.at(-1);
  }

  isTop(txId: string): boolean {
    return this.undoList.length > 0 && this.undoList.at(-1) === txId;
  }

  popUndo(): string | undefined {
    const txId = this.undoList.pop();
    if (txId !== undefined) {
      this.redoList.push(txId);
      this.bump();
    }
    return txId;
  }

  popRedo(): string | undefined {
    const txId = this.redoList.pop();
    if (txId !== undefined) {
      this.undoList.push(txId);
      this.bump();
    }
    return txId;
  }

  /** Takes the id and every later one off the undo list onto the redo list; returns them newest first. */
  takeTo(txId: string): string[] {
    const at = this.undoList.lastIndexOf(txId);
    if (at < 0) return [];
    const taken = this.undoList.splice(at);
    this.redoList.push(...taken);
    this.bump();
    return taken.reverse();
  }

  clear(): void {
    if (this.undoList.length === 0 && this.redoList.length === 0) return;
    this.undoList = [];
    this.redoList = [];
    this.bump();
  }

  private bump(): void {
    this.version += 1;
    this.changed?.();
  }
}
