import { describe, expect, it, vi } from 'vitest';
import { newProfile } from '../testing/databases';
import { openVaultDatabase } from './open-database';

describe('openVaultDatabase', () => {
  it('creates version 1 of vandu-voice-v1 with one plain key-value store', async () => {
    const profile = newProfile();
    const db = await openVaultDatabase(profile);
    expect([db.name, db.version, [...db.objectStoreNames]]).toEqual([
      'vandu-voice-v1',
      1,
      ['vault'],
    ]);
    const store = db.transaction('vault').objectStore('vault');
    expect([store.keyPath, store.autoIncrement, store.indexNames.length]).toEqual([null, false, 0]);
    db.close();
    // A second open finds it and runs no upgrade.
    const again = await openVaultDatabase(profile);
    expect(again.version).toBe(1);
    again.close();
  });

  /** A factory whose open request fires the given events, for the outcomes a real profile rarely shows. */
  function scriptedFactory(events: ('blocked' | 'error' | 'success')[]) {
    const db = { close: vi.fn() };
    const request: Record<string, unknown> = { result: db };
    const factory = {
      open: () => {
        setTimeout(() => {
          for (const event of events) (request[`on${event}`] as () => void)();
        });
        return request;
      },
    } as unknown as IDBFactory;
    return { factory, db };
  }

  it.each([
    ['blocked by another connection', ['blocked'], 'Close other app windows and try again'],
    ['failing', ['error'], 'Cannot open local storage'],
  ] as const)('refuses an open %s', async (_, events, message) => {
    await expect(openVaultDatabase(scriptedFactory([...events]).factory)).rejects.toThrow(message);
  });

  it('closes a connection that arrives after the open was reported blocked', async () => {
    const { factory, db } = scriptedFactory(['blocked', 'success']);
    await expect(openVaultDatabase(factory)).rejects.toThrow('Close other app windows');
    await vi.waitFor(() => expect(db.close).toHaveBeenCalledOnce());
  });

  it('refuses when the platform throws at open', async () => {
    const factory = {
      open: () => {
        throw new DOMException('denied', 'SecurityError');
      },
    } as unknown as IDBFactory;
    await expect(openVaultDatabase(factory)).rejects.toThrow('Cannot open local storage');
  });
});
