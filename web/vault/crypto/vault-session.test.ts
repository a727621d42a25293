import { beforeEach, describe, expect, it, vi } from 'vitest';
import { checkEnvelope, envelopeText } from './envelope';
import { newVaultKey } from './keys';
import { openVault, sealVault } from './vault-seal';
import { createVault, deriveEarly, unlockVault } from './vault-open';
import { type AudioRekeying, VaultSession } from './vault-session';
import type { AudioSnapshot } from './vault-storage';
import {
  countingCrypto,
  freshDocument,
  MemoryVaultStorage,
  testOptions,
  validateTestDocument,
  type TestDocument,
} from '../testing/crypto-fixtures';

const PASSPHRASE = 'correct horse battery staple';
const UNLOCK_FAILED = 'Could not unlock. Check your passphrase or restore a valid backup.';

/** A stored vault made with a passphrase, and a session holding it as an unlock would. */
async function protectedVault() {
  const storage = new MemoryVaultStorage();
  const created = await createVault(
    storage,
    freshDocument(),
    { passphrase: PASSPHRASE, repeat: PASSPHRASE },
    testOptions,
  );
  const session = new VaultSession<TestDocument>(storage, validateTestDocument);
  session.hold({ key: created.key, salt: created.salt, expected: created.text, legacyText: null });
  return { storage, session, created };
}

describe('createVault', () => {
  it('without a passphrase writes an envelope and device-access in the same write', async () => {
    const storage = new MemoryVaultStorage();
    const created = await createVault(storage, freshDocument(), null, testOptions);
    expect(storage.writes).toBe(1);
    expect(storage.current).toBe(created.text);
    expect(checkEnvelope(storage.current as string).salt).toBe(created.salt);
    expect(storage.deviceAccess).toEqual({ key: created.key, salt: created.salt });
    expect(created.usedDeviceKey).toBe(true);
  });

  it('with a passphrase stores no device key', async () => {
    const { storage, created } = await protectedVault();
    expect(storage.deviceAccess).toBeNull();
    expect(created.usedDeviceKey).toBe(false);
  });

  it.each([
    [
      'different entries',
      { passphrase: PASSPHRASE, repeat: `${PASSPHRASE} ` },
      'Passphrases do not match',
    ],
    [
      'a short passphrase',
      { passphrase: 'too short', repeat: 'too short' },
      'Use a passphrase of 14–1024 characters',
    ],
  ])('refuses %s and writes nothing', async (_, passphrase, message) => {
    const storage = new MemoryVaultStorage();
    await expect(createVault(storage, freshDocument(), passphrase, testOptions)).rejects.toThrow(
      message,
    );
    expect(storage.writes).toBe(0);
  });

  it('refuses to overwrite a vault another window created meanwhile', async () => {
    const storage = new MemoryVaultStorage();
    storage.current = 'another window';
    await expect(createVault(storage, freshDocument(), null, testOptions)).rejects.toThrow(
      'Another window changed',
    );
    expect(storage.current).toBe('another window');
  });
});

describe('unlockVault', () => {
  it('opens with the device key, without a passphrase', async () => {
    const storage = new MemoryVaultStorage();
    const created = await createVault(storage, freshDocument(), null, testOptions);
    const opened = await unlockVault(
      storage.current as string,
      { passphrase: '', deviceAccess: storage.deviceAccess },
      testOptions,
    );
    expect(opened).toMatchObject({
      key: created.key,
      salt: created.salt,
      usedDeviceKey: true,
      legacyText: null,
    });
    expect(opened.document).toEqual(freshDocument());
  });

  it('opens with the right passphrase', async () => {
    const { storage, created } = await protectedVault();
    const opened = await unlockVault(
      storage.current as string,
      { passphrase: PASSPHRASE, deviceAccess: null },
      testOptions,
    );
    expect(opened).toMatchObject({
      salt: created.salt,
      usedDeviceKey: false,
      document: freshDocument(),
    });
  });

  it('refuses a wrong passphrase with the unlock message', async () => {
    const { storage } = await protectedVault();
    await expect(
      unlockVault(
        storage.current as string,
        { passphrase: `${PASSPHRASE}.`, deviceAccess: null },
        testOptions,
      ),
    ).rejects.toThrow(UNLOCK_FAILED);
  });

  it('ignores a stale device key whose salt differs, so the automatic open fails', async () => {
    const { storage } = await protectedVault();
    const stale = await newVaultKey('some other passphrase');
    const unlocking = unlockVault(
      storage.current as string,
      { passphrase: '', deviceAccess: stale },
      testOptions,
    );
    await expect(unlocking).rejects.toThrow(UNLOCK_FAILED);
  });

  it('gives a version-1 envelope text back as pending', async () => {
    const made = await newVaultKey(PASSPHRASE);
    const text = envelopeText(
      await sealVault({ version: 1, items: [] }, made.key, made.salt, testOptions),
    );
    const opened = await unlockVault(
      text,
      { passphrase: PASSPHRASE, deviceAccess: null },
      testOptions,
    );
    expect(opened.legacyText).toBe(text);
  });
});

describe('unlockVault with a key derived early', () => {
  it('opens with the early key when passphrase and salt match, deriving nothing more', async () => {
    const { storage, created } = await protectedVault();
    const { crypto, derivations } = countingCrypto();
    const early = deriveEarly(PASSPHRASE, created.salt, crypto);
    const opened = await unlockVault(
      storage.current as string,
      { passphrase: PASSPHRASE, deviceAccess: null, early },
      { ...testOptions, crypto },
    );
    expect(opened.document).toEqual(freshDocument());
    expect(derivations.count).toBe(1);
  });

  it.each([
    ['another salt', PASSPHRASE, 'AAAAAAAAAAAAAAAAAAAAAA=='],
    ['a salt that does not decode', PASSPHRASE, 'not base64'],
    ['another passphrase', `${PASSPHRASE}.`, null],
  ])('derives again when the early key was made for %s', async (_, passphrase, salt) => {
    const { storage, created } = await protectedVault();
    const { crypto, derivations } = countingCrypto();
    const early = deriveEarly(passphrase, salt ?? created.salt, crypto);
    const opened = await unlockVault(
      storage.current as string,
      { passphrase: PASSPHRASE, deviceAccess: null, early },
      { ...testOptions, crypto },
    );
    expect(opened.document).toEqual(freshDocument());
    expect(derivations.count).toBe(salt === 'not base64' ? 1 : 2);
  });

  it('refuses a wrong passphrase even with the right early key at hand', async () => {
    const { storage, created } = await protectedVault();
    const early = deriveEarly(PASSPHRASE, created.salt);
    await expect(
      unlockVault(
        storage.current as string,
        { passphrase: `${PASSPHRASE}.`, deviceAccess: null, early },
        testOptions,
      ),
    ).rejects.toThrow(UNLOCK_FAILED);
  });

  it('never derives for an empty passphrase', () => {
    const { crypto, derivations } = countingCrypto();
    expect(deriveEarly('', 'AAAAAAAAAAAAAAAAAAAAAA==', crypto)).toBeNull();
    expect(derivations.count).toBe(0);
  });

  it('refuses a damaged envelope with its own message, early key or not', async () => {
    const { storage, created } = await protectedVault();
    const early = deriveEarly(PASSPHRASE, created.salt);
    const damaged = (storage.current as string).replace('"iv":"', '"iv":"-');
    await expect(
      unlockVault(damaged, { passphrase: PASSPHRASE, deviceAccess: null, early }, testOptions),
    ).rejects.toThrow('Invalid encrypted vault');
  });
});

describe('VaultSession', () => {
  it('saveVault refuses without a key', async () => {
    const session = new VaultSession(new MemoryVaultStorage(), validateTestDocument);
    await expect(session.saveVault(freshDocument())).rejects.toThrow('Vault is locked');
  });

  it('two saves of the same document differ in iv and ciphertext only', async () => {
    const { storage, session } = await protectedVault();
    await session.saveVault(freshDocument('Second'));
    const first = JSON.parse(storage.current as string) as Record<string, unknown>;
    await session.saveVault(freshDocument('Second'));
    const second = JSON.parse(storage.current as string) as Record<string, unknown>;
    expect(Object.keys(second)).toEqual([
      'version',
      'app',
      'kdf',
      'iterations',
      'salt',
      'iv',
      'ciphertext',
    ]);
    expect({ ...second, iv: first['iv'], ciphertext: first['ciphertext'] }).toEqual(first);
    expect(second['iv']).not.toBe(first['iv']);
    expect(second['ciphertext']).not.toBe(first['ciphertext']);
    expect(session.expected).toBe(storage.current);
  });

  it('a save refused because another window wrote keeps refusing and leaves that write alone', async () => {
    const { storage, session } = await protectedVault();
    storage.current = 'written by another window';
    for (let attempt = 0; attempt < 2; attempt++) {
      await expect(session.saveVault(freshDocument())).rejects.toThrow(
        'Another window changed this vault. Lock and unlock to reload it.',
      );
    }
    expect(storage.current).toBe('written by another window');
  });

  it('never writes a document that does not validate or does not fit', async () => {
    const { storage, session } = await protectedVault();
    const before = storage.current;
    await expect(session.saveVault({ version: 2 } as TestDocument)).rejects.toThrow(
      'Invalid Sorn Voice vault',
    );
    await expect(
      session.saveVault({ ...freshDocument(), pad: 'x'.repeat(5242880) }),
    ).rejects.toThrow('Vault is full.');
    expect(storage.current).toBe(before);
  });

  it('keeps a pending version-1 text with the first save only', async () => {
    const { storage, session, created } = await protectedVault();
    session.hold({
      key: created.key,
      salt: created.salt,
      expected: created.text,
      legacyText: created.text,
    });
    await session.saveVault(freshDocument('One'));
    expect(storage.legacy).toBe(created.text);
    const writeCurrent = vi.spyOn(storage, 'writeCurrent');
    await session.saveVault(freshDocument('Two'));
    expect(writeCurrent.mock.calls[0]?.[0].legacy).toBeNull();
  });

  it('turning protection off stores the held key for the current salt, and the vault then opens without asking', async () => {
    const { storage, session, created } = await protectedVault();
    await session.turnProtectionOff();
    expect(storage.deviceAccess).toEqual({ key: created.key, salt: created.salt });
    expect(storage.current).toBe(created.text);
    const opened = await unlockVault(
      storage.current as string,
      { passphrase: '', deviceAccess: storage.deviceAccess },
      testOptions,
    );
    expect(opened.usedDeviceKey).toBe(true);
  });

  it('forget drops the key', async () => {
    const { session } = await protectedVault();
    session.forget();
    expect(session.keyAndSalt).toBeNull();
    await expect(session.turnProtectionOff()).rejects.toThrow('Vault is locked');
  });
});

describe('rekeyVault', () => {
  const NEW_PASSPHRASE = 'a brand new passphrase ✓';
  let audio: AudioRekeying & { reencrypted: { from: CryptoKey; to: CryptoKey } | null };
  const snapshot: AudioSnapshot = {
    index: 'index envelope',
    chunks: [{ id: 'c', value: { v: 1, iv: 'aXY=', data: 'ZA==' } }],
  };
  const rekeyed: AudioSnapshot = { index: 'rekeyed index', chunks: [] };

  beforeEach(() => {
    audio = {
      reencrypted: null,
      snapshot: async () => snapshot,
      async reencrypt(given, from, to) {
        expect(given).toBe(snapshot);
        audio.reencrypted = { from, to };
        return rekeyed;
      },
    };
  });

  it('re-encrypts vault and audio under the new passphrase in one replacement and drops device-access', async () => {
    const { storage, session, created } = await protectedVault();
    storage.deviceAccess = { key: created.key, salt: created.salt };
    const order: string[] = [];
    const flush = async () => {
      order.push('flush');
      await session.saveVault(freshDocument('Flushed edit'));
    };
    const replaceAll = vi.spyOn(storage, 'replaceAll');
    await session.rekeyVault(NEW_PASSPHRASE, { flush, audio });

    expect(order).toEqual(['flush']);
    expect(replaceAll).toHaveBeenCalledTimes(1);
    expect(storage.deviceAccess).toBeNull();
    expect(storage.audio).toBe(rekeyed);
    expect(audio.reencrypted?.from).toBe(created.key);
    expect(audio.reencrypted?.to).toBe(session.keyAndSalt?.key);

    const stored = storage.current as string;
    expect(checkEnvelope(stored).salt).not.toBe(created.salt);
    expect(session.keyAndSalt?.salt).toBe(checkEnvelope(stored).salt);
    expect(session.expected).toBe(stored);
    const reopened = await unlockVault(
      stored,
      { passphrase: NEW_PASSPHRASE, deviceAccess: null },
      testOptions,
    );
    expect(reopened.document).toEqual(freshDocument('Flushed edit'));
    await expect(
      unlockVault(stored, { passphrase: PASSPHRASE, deviceAccess: null }, testOptions),
    ).rejects.toThrow(UNLOCK_FAILED);
    // The session keeps saving under the new key.
    await session.saveVault(freshDocument('After'));
    expect(
      await openVault(checkEnvelope(storage.current as string), reopened.key, testOptions),
    ).toEqual(freshDocument('After'));
  });

  it('refuses a short passphrase before flushing anything', async () => {
    const { storage, session } = await protectedVault();
    const flush = vi.fn(async () => {});
    await expect(session.rekeyVault('short', { flush, audio })).rejects.toThrow(
      'Use a passphrase of 14–1024 characters',
    );
    expect(flush).not.toHaveBeenCalled();
    expect(storage.writes).toBe(1);
  });

  it('refuses when another window wrote the vault, changing nothing', async () => {
    const { storage, session, created } = await protectedVault();
    storage.current = 'written by another window';
    await expect(
      session.rekeyVault(NEW_PASSPHRASE, { flush: async () => {}, audio }),
    ).rejects.toThrow('Another window changed this vault. Reopen it and try again.');
    expect(storage.current).toBe('written by another window');
    expect(session.keyAndSalt).toEqual({ key: created.key, salt: created.salt });
  });

  it('leaves everything as it was when the audio cannot be re-encrypted', async () => {
    const { storage, session, created } = await protectedVault();
    audio.reencrypt = async () => {
      throw new Error('Truncated audio part');
    };
    await expect(
      session.rekeyVault(NEW_PASSPHRASE, { flush: async () => {}, audio }),
    ).rejects.toThrow('Truncated audio part');
    expect(storage.current).toBe(created.text);
    expect(session.keyAndSalt).toEqual({ key: created.key, salt: created.salt });
    await session.saveVault(freshDocument('Still saving'));
  });

  it('keeps a pending version-1 text in the replacement', async () => {
    const { storage, session, created } = await protectedVault();
    session.hold({
      key: created.key,
      salt: created.salt,
      expected: created.text,
      legacyText: 'version-1 envelope',
    });
    await session.rekeyVault(NEW_PASSPHRASE, { flush: async () => {}, audio });
    expect(storage.legacy).toBe('version-1 envelope');
  });
});
