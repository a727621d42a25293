import type { FolderRecord, OpError } from '../../records/index';
import type { TransactionResult } from '../../records/ops/index';
import { createTypeFor } from './folder-rows';
import type { NotesPorts } from './ports';

// The create callback of folder pages: the type follows the folder, and a title refused as taken is offered again
// under the suggested free title, which the next attempt with the same text uses. A note created to be opened is
// marked so that its body starts editing when its page shows.

export const NOT_CREATED = 'Not created';

export class PageCreator {
  #lastText: string | null = null;
  #suggestion: string | null = null;
  readonly #ports: Pick<NotesPorts, 'dispatch'>;
  readonly #focus: ((id: string) => void) | undefined;

  /** `focus` marks a note for body focus. */
  constructor(ports: Pick<NotesPorts, 'dispatch'>, focus?: (id: string) => void) {
    this.#ports = ports;
    this.#focus = focus;
  }

  /** Creates the page; answers null on success, else the message to show under the row. */
  create(folder: FolderRecord, text: string, open: boolean): Promise<string | null> {
    return this.createTyped(createTypeFor(folder), folder.id, text, open);
  }

  /** Creates a page of the type, in the folder or else the type's home; answers as `create`. */
  async createTyped(
    type: string,
    folder: string | undefined,
    text: string,
    open: boolean,
  ): Promise<string | null> {
    const title = text === this.#lastText && this.#suggestion ? this.#suggestion : text;
    let failure: OpError | null = null;
    const result = await this.#ports.dispatch(
      'page.create',
      { type, title, ...(folder ? { folder } : {}) },
      {
        nav: open,
        onError: (error) => {
          failure = error;
        },
      },
    );
    if (result) {
      if (open && type === 'note') {
        const id = createdItem(result);
        if (id) this.#focus?.(id);
      }
      this.#lastText = null;
      this.#suggestion = null;
      return null;
    }
    const error = failure as OpError | null;
    this.#lastText = text;
    this.#suggestion = error?.hint ?? null;
    if (!error) return NOT_CREATED;
    return this.#suggestion ? `${error.message} · ↵ creates ‘${this.#suggestion}’` : error.message;
  }
}

function createdItem(result: TransactionResult): string | undefined {
  for (const change of result.changes) {
    if (change.kind === 'rec' && change.before === null && change.after?.type === 'item')
      return change.after.id;
  }
  return undefined;
}
