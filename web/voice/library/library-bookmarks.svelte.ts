import type { OpError, TransactionResult } from '../../records/index';
import { idSet } from './library-recordings';
import { BOOKMARKS_FAILED } from './library-texts';

// The bookmarked recordings as the library sees them: read from the vault's stored list, and changed one request
// at a time through `voice.bookmarks.set`, whose commit writes the new list beside it.

export interface BookmarkPorts {
  /** The list as the vault last stored it. */
  readonly read: () => readonly string[];
  readonly flush: () => Promise<void>;
  readonly dispatch: (
    op: string,
    args: Readonly<Record<string, unknown>>,
    options: { readonly onError: (error: OpError) => void },
  ) => Promise<TransactionResult | null>;
}

export class LibraryBookmarks {
  #ids = $state.raw<ReadonlySet<string>>(idSet([]));
  #busy = $state(false);
  readonly #ports: BookmarkPorts;

  constructor(ports: BookmarkPorts) {
    this.#ports = ports;
    this.reload();
  }

  get ids(): ReadonlySet<string> {
    return this.#ids;
  }

  /** A change is being saved. */
  get busy(): boolean {
    return this.#busy;
  }

  reload(): void {
    this.#ids = idSet(this.#ports.read());
  }

  /** Bookmarks or unbookmarks the ids; fails with the refusal's message. */
  async change(ids: readonly string[], bookmarked: boolean): Promise<void> {
    if (this.#busy) throw new Error(BOOKMARKS_FAILED);
    this.#busy = true;
    try {
      await this.#ports.flush();
      let refusal: OpError | null = null;
      const result = await this.#ports.dispatch(
        'voice.bookmarks.set',
        { ids: [...ids], bookmarked },
        {
          onError: (error) => {
            refusal = error;
          },
        },
      );
      if (!result) {
        const message = (refusal as OpError | null)?.message;
        throw new Error(message ? message : BOOKMARKS_FAILED);
      }
    } finally {
      this.reload();
      this.#busy = false;
    }
  }
}
