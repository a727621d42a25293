import type { FolderRecord, OpError } from '../../records/index';
import { createTypeFor } from './folder-rows';
import type { NotesPorts } from './ports';

// The create callback of folder pages: the type follows the folder, and a title refused as taken is offered again
// under the suggested free title, which the next attempt with the same text uses.

export const NOT_CREATED = 'Not created';

export class PageCreator {
  #lastText: string | null = null;
  #suggestion: string | null = null;
  readonly #ports: Pick<NotesPorts, 'dispatch'>;

  constructor(ports: Pick<NotesPorts, 'dispatch'>) {
    this.#ports = ports;
  }

  /** Creates the page; answers null on success, else the message to show under the row. */
  async create(folder: FolderRecord, text: string, open: boolean): Promise<string | null> {
    const title = text === this.#lastText && this.#suggestion ? this.#suggestion : text;
    let failure: OpError | null = null;
    const result = await this.#ports.dispatch(
      'page.create',
      { type: createTypeFor(folder), title, folder: folder.id },
      {
        nav: open,
        onError: (error) => {
          failure = error;
        },
      },
    );
    if (result) {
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
