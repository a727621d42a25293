import { DATABASE_NAME, DATABASE_VERSION, VAULT_STORE } from './layout';
import { CANNOT_OPEN, OPEN_BLOCKED } from './messages';

/**
 * Opens (or on first use creates) the vault database. The only upgrade step creates the `vault` store with
 * out-of-line keys and no indexes. Fails with "Cannot open local storage", or with "Close other app windows
 * and try again" when another connection blocks the open; a connection that arrives after that is closed at
 * once so that it cannot hold up the other window.
 */
export function openVaultDatabase(factory: IDBFactory = indexedDB): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    let request: IDBOpenDBRequest;
    try {
      request = factory.open(DATABASE_NAME, DATABASE_VERSION);
    } catch {
      reject(new Error(CANNOT_OPEN));
      return;
    }
    let answered = false;
    const answer = (outcome: () => void): void => {
      if (answered) return;
      answered = true;
      outcome();
    };
    request.onupgradeneeded = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains(VAULT_STORE)) db.createObjectStore(VAULT_STORE);
    };
    request.onblocked = () => answer(() => reject(new Error(OPEN_BLOCKED)));
    request.onerror = () => answer(() => reject(new Error(CANNOT_OPEN)));
    request.onsuccess = () => {
      const db = request.result;
      if (answered) {
        db.close();
        return;
      }
      answer(() => resolve(db));
    };
  });
}
