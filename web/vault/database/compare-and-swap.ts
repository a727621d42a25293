import { abortQuietly, committed } from './idb';
import { VAULT_STORE } from './layout';

export type SwapOutcome = 'committed' | 'refused' | 'failed';

/**
 * Decides, once every read value is known, whether to write: returns false to refuse (nothing has been
 * written then), or issues the writes on the store and returns true. Throwing aborts the transaction.
 */
export type SwapStep = (store: IDBObjectStore, values: readonly unknown[]) => boolean;

/**
 * One read-write transaction on the `vault` store: reads `keys`, lets `step` compare and write, and reports
 * how it ended. A refusal and every other abort leave nothing of the transaction stored.
 */
export async function compareAndSwap(
  db: IDBDatabase,
  keys: readonly string[],
  step: SwapStep,
  durability: IDBTransactionDurability = 'default',
): Promise<SwapOutcome> {
  let transaction: IDBTransaction;
  try {
    transaction = db.transaction(VAULT_STORE, 'readwrite', { durability });
  } catch {
    return 'failed';
  }
  let refused = false;
  const values: unknown[] = new Array(keys.length);
  let waiting = keys.length;
  try {
    const store = transaction.objectStore(VAULT_STORE);
    const decide = (): void => {
      try {
        if (!step(store, values)) {
          refused = true;
          abortQuietly(transaction);
        }
      } catch {
        abortQuietly(transaction);
      }
    };
    keys.forEach((key, index) => {
      const request = store.get(key);
      request.onsuccess = () => {
        values[index] = request.result;
        if (--waiting === 0) decide();
      };
    });
    if (keys.length === 0) decide();
  } catch {
    abortQuietly(transaction);
  }
  try {
    await committed(transaction);
    return 'committed';
  } catch {
    return refused ? 'refused' : 'failed';
  }
}

/** A stored value as an expectation compares it: an absent entry counts as null. */
export function storedText(value: unknown): unknown {
  return value === undefined ? null : value;
}
