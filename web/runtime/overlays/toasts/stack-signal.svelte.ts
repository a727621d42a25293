import type { UndoStack } from '../../../records/index';

// The undo stack as reactive state, so a toast's undo button turns off as soon as a later change is pushed.

export class StackSignal {
  version = $state(0);

  constructor(private readonly stack: UndoStack) {
    this.version = stack.version;
    stack.onChange(() => {
      this.version = stack.version;
    });
  }

  /** Whether the transaction is the top of the undo list; reactive through `version`. */
  isTop(txId: string): boolean {
    void this.version;
    return this.stack.isTop(txId);
  }
}
