import { describe, expect, it } from 'vitest';
import { buildBackup } from '../backup/export-backup';
import {
  BACKUP_CANCELLED,
  BACKUP_RESTORED,
  BACKUP_STARTED,
  RESTORE_FAILED,
} from '../backup/messages';
import { backupFile, passphraseVault } from '../testing/backups';
import { countingCrypto } from '../testing/crypto-fixtures';
import {
  PASSPHRASE_LENGTH,
  PASSPHRASES_DIFFER,
  UNLOCK_FAILED,
  VAULT_LOCKED,
} from '../crypto/messages';
import { createVault } from '../crypto/vault-open';
import { CURRENT_KEY, DEVICE_ACCESS_KEY } from '../database/layout';
import { validateStoredDocument } from '../document/stored-document';
import { freshVaultDocument } from '../document/vault-document';
import { newProfile, openWindow, storedEntries } from '../testing/databases';
import {
  CANNOT_READ_VAULT,
  CLOSE_FAILED,
  CREATE_FAILED,
  HIDE_SAVE_FAILED,
  LOCK_SAVE_FAILED,
  PROTECTION_TITLE,
} from './messages';
import { answerPrompt, rootHarness, type RootHarness } from '../testing/root-harness';
import { IDLE_LOCK_MS } from './vault-root.svelte';

const PASSPHRASE = 'correct horse battery staple';
const NEW_PASSPHRASE = 'a brand new passphrase for this vault';

type Profile = ReturnType<typeof newProfile>;

async function protectedProfile(prefs: Record<string, unknown> = {}): Promise<Profile> {
  const profile = newProfile();
  const database = await openWindow(profile);
  await createVault(
    database,
    { ...freshVaultDocument(), prefs },
    { passphrase: PASSPHRASE, repeat: PASSPHRASE },
    { validate: validateStoredDocument },
  );
  database.close();
  return profile;
}

async function deviceProfile(prefs: Record<string, unknown> = {}): Promise<Profile> {
  const profile = newProfile();
  const database = await openWindow(profile);
  await createVault(database, { ...freshVaultDocument(), prefs }, null, {
    validate: validateStoredDocument,
  });
  database.close();
  return profile;
}

/** A started root; with `passphrase` it is unlocked through the form. */
async function started(profile: Profile, passphrase?: string): Promise<RootHarness> {
  const harness = rootHarness(profile);
  await harness.root.start();
  if (passphrase !== undefined) {
    harness.root.passphrase = passphrase;
    await harness.root.open(true);
  }
  return harness;
}

describe('starting', () => {
  it('creates a vault without asking on the very first start, with protection off', async () => {
    const profile = newProfile();
    const { root, events } = await started(profile);
    expect(root).toMatchObject({ loading: false, exists: true, unlocked: true, protected: false });
    expect(root.prompt.request).toBeNull();
    expect(events).toContain('persist');
    const stored = await storedEntries(profile);
    expect([...stored.keys()].sort()).toEqual([CURRENT_KEY, DEVICE_ACCESS_KEY]);
    expect(root.opened?.document.recs.length).toBe(freshVaultDocument().recs.length);
  });

  it('opens a vault with protection off by itself and takes its theme', async () => {
    const { root } = await started(await deviceProfile({ theme: 'dark' }));
    expect(root).toMatchObject({ unlocked: true, protected: false, theme: 'dark' });
  });

  it('shows the unlock card for a protected vault and opens it with the passphrase only', async () => {
    const { root } = await started(await protectedProfile());
    expect(root).toMatchObject({ loading: false, ready: true, exists: true, unlocked: false });

    root.passphrase = 'not the passphrase';
    await root.open(true);
    expect(root).toMatchObject({
      unlocked: false,
      error: UNLOCK_FAILED,
      passphrase: '',
      busy: false,
    });

    root.passphrase = PASSPHRASE;
    await root.open(true);
    expect(root).toMatchObject({ unlocked: true, protected: true, error: '', passphrase: '' });
  });

  it('derives the key once for an unlock by the form, while it reads the vault again', async () => {
    const { crypto, derivations } = countingCrypto();
    const { root } = rootHarness(await protectedProfile(), { crypto });
    await root.start();
    root.passphrase = PASSPHRASE;
    await root.open(true);
    expect(root).toMatchObject({ unlocked: true, protected: true });
    expect(derivations.count).toBe(1);
  });

  it('tells when the local vault cannot be read', async () => {
    const harness = rootHarness(newProfile(), {
      openDatabase: () => Promise.reject(new Error('Cannot open local storage')),
    });
    await harness.root.start();
    expect(harness.root).toMatchObject({ loading: false, ready: false, error: CANNOT_READ_VAULT });
  });

  it('creates a protected vault through the form when the automatic creation failed', async () => {
    let failRandom = true;
    const crypto = {
      subtle: globalThis.crypto.subtle,
      getRandomValues<T extends ArrayBufferView | null>(array: T): T {
        if (failRandom) throw new Error('');
        if (array instanceof Uint8Array)
          array.set(globalThis.crypto.getRandomValues(new Uint8Array(array.length)));
        return array;
      },
    };
    const profile = newProfile();
    const { root } = rootHarness(profile, { crypto });
    await root.start();
    expect(root).toMatchObject({ exists: false, unlocked: false, error: CREATE_FAILED });
    failRandom = false;

    for (const [passphrase, repeat, message] of [
      [PASSPHRASE, `${PASSPHRASE}!`, PASSPHRASES_DIFFER],
      ['thirteen char', 'thirteen char', PASSPHRASE_LENGTH],
    ] as const) {
      root.passphrase = passphrase;
      root.repeat = repeat;
      await root.open(true);
      expect(root).toMatchObject({ unlocked: false, error: message, passphrase: '', repeat: '' });
    }
    root.passphrase = PASSPHRASE;
    root.repeat = PASSPHRASE;
    await root.open(true);
    expect(root).toMatchObject({ unlocked: true, protected: true, exists: true });
    expect((await storedEntries(profile)).has(DEVICE_ACCESS_KEY)).toBe(false);
  });
});

describe('opens that were overtaken', () => {
  it('stop without effect when a lock came in between', async () => {
    const { root } = await started(await protectedProfile());
    root.passphrase = PASSPHRASE;
    const opening = root.open(true);
    await root.lock();
    await opening;
    expect(root).toMatchObject({ unlocked: false, error: '', busy: false });
    expect(root.opened).toBeNull();
  });

  it('stop while the window is hidden, and an automatic open runs again once it is shown', async () => {
    const harness = rootHarness(await deviceProfile());
    harness.set.hidden(true);
    await harness.root.start();
    expect(harness.root).toMatchObject({ loading: false, unlocked: false, error: '' });
    harness.set.hidden(false);
    await harness.root.visibility(false);
    expect(harness.root.unlocked).toBe(true);
  });
});

describe('locking', () => {
  it('saves, forgets the key and reloads', async () => {
    const { root, events } = await started(await protectedProfile(), PASSPHRASE);
    const save = root.opened!.save;
    events.length = 0;
    await root.lock();
    expect(events).toEqual(['flush', 'reload']);
    expect(root.locking).toBe(true);
    await expect(save(freshVaultDocument())).rejects.toThrow(VAULT_LOCKED);
  });

  it.each([
    ['with the flush’s text', new Error('Note could not be saved'), 'Note could not be saved'],
    ['with its own text when the flush has none', new Error(''), LOCK_SAVE_FAILED],
  ])(
    'keeps the curtain after a failed save, %s, until the user returns',
    async (_, failure, shown) => {
      const harness = await started(await protectedProfile(), PASSPHRASE);
      const { root, events } = harness;
      harness.set.flushError(failure);
      events.length = 0;
      await root.lock();
      await root.lock();
      expect(events).toEqual(['flush']);
      expect(root).toMatchObject({ locking: true, error: shown, unlocked: true });
      root.returnToDraft();
      expect(root).toMatchObject({ locking: false, error: '', unlocked: true });
    },
  );

  it('only clears the fields while the vault is not open', async () => {
    const { root, events } = await started(await protectedProfile());
    root.passphrase = 'half typed';
    await root.lock();
    expect(root.passphrase).toBe('');
    expect(events).not.toContain('reload');
  });
});

describe('what locks', () => {
  it('locks a protected vault after five minutes without activity, unless a recording runs', async () => {
    const harness = await started(await protectedProfile(), PASSPHRASE);
    const { root, events, clock } = harness;
    clock.now += IDLE_LOCK_MS - 1000;
    root.activity();
    clock.now += IDLE_LOCK_MS - 1;
    root.tick();
    expect(events).not.toContain('reload');
    clock.now += 1;
    harness.set.recording(true);
    root.tick();
    expect(events).not.toContain('reload');
    harness.set.recording(false);
    root.tick();
    await expect.poll(() => events).toContain('reload');
  });

  it('leaves a vault without protection open on idleness, hiding and leaving the page', async () => {
    const harness = await started(await deviceProfile());
    const { root, events, clock } = harness;
    clock.now += IDLE_LOCK_MS * 2;
    root.tick();
    expect(root.lockKey()).toBe(false);
    await root.pageHide();
    await root.visibility(true);
    expect(events.filter((event) => event === 'flush' || event === 'reload')).toEqual(['flush']);
    expect(root.locking).toBe(false);
  });

  it.each([
    [
      'the flush’s text',
      new Error('An edit is still saving. Try again.'),
      'An edit is still saving. Try again.',
    ],
    ['its own text', new Error(''), HIDE_SAVE_FAILED],
  ])('shows %s when saving on hiding fails without protection', async (_, failure, shown) => {
    const harness = await started(await deviceProfile());
    harness.set.flushError(failure);
    await harness.root.visibility(true);
    expect(harness.root.error).toBe(shown);
  });

  it.each<[string, (harness: RootHarness) => unknown]>([
    ['the lock keys', ({ root }) => expect(root.lockKey()).toBe(true)],
    ['hiding the window', ({ root }) => root.visibility(true)],
    ['leaving the page', ({ root }) => root.pageHide()],
    ['the rail’s lock tool', ({ root }) => root.railLock()],
  ])('locks a protected vault on %s', async (_, trigger) => {
    const harness = await started(await protectedProfile(), PASSPHRASE);
    await trigger(harness);
    await expect.poll(() => harness.events).toContain('reload');
  });
});

describe('closing the window', () => {
  it('saves and then asks the host to close, once', async () => {
    const { root, events } = await started(await deviceProfile());
    events.length = 0;
    await Promise.all([root.closeRequest(), root.closeRequest()]);
    expect(events).toEqual(['flush', 'close']);
    expect(root.closing).toBe(true);
  });

  it.each<[string, (harness: RootHarness) => void, string[]]>([
    [
      'the save',
      (harness) => harness.set.flushError(new Error('Note could not be saved')),
      ['flush'],
    ],
    ['the host', (harness) => harness.set.closeError(new Error('no host')), ['flush', 'close']],
  ])('stays open with a message when %s fails', async (_, fail, asked) => {
    const harness = await started(await deviceProfile());
    fail(harness);
    harness.events.length = 0;
    await harness.root.closeRequest();
    expect(harness.events).toEqual(asked);
    expect(harness.root).toMatchObject({ closing: false, error: CLOSE_FAILED });
  });
});

describe('password protection', () => {
  it('turned off stores the key as the device key, and the next start opens by itself', async () => {
    const profile = await protectedProfile();
    const { root, events } = await started(profile, PASSPHRASE);
    events.length = 0;
    await root.setProtection(false);
    expect(events).toEqual(['flush']);
    expect(root).toMatchObject({ protected: false, protectionSaving: false, protectionError: '' });
    expect((await started(profile)).root.unlocked).toBe(true);
  });

  it('is left off when the passphrase prompt is cancelled', async () => {
    const profile = await deviceProfile();
    const { root } = await started(profile);
    const turning = root.setProtection(true);
    expect(await answerPrompt(root, null)).toBe(PROTECTION_TITLE);
    await turning;
    expect(root).toMatchObject({ protected: false, busy: false, locking: false });
    expect((await storedEntries(profile)).has(DEVICE_ACCESS_KEY)).toBe(true);
  });

  it('turned on re-encrypts under the new passphrase and locks at once', async () => {
    const profile = await deviceProfile();
    const { root, events } = await started(profile);
    await root.opened!.audio.put('01hzx3k7q9n5v8w2c4t6y0b1db', 0, 0, new Uint8Array([1, 2, 3]));
    events.length = 0;
    const turning = root.setProtection(true);
    await answerPrompt(root, NEW_PASSPHRASE);
    await turning;
    expect(events).toEqual(['flush', 'reload']);
    expect(root).toMatchObject({ protected: true, busy: false });
    expect((await storedEntries(profile)).has(DEVICE_ACCESS_KEY)).toBe(false);

    const next = await started(profile);
    expect(next.root.unlocked).toBe(false);
    next.root.passphrase = NEW_PASSPHRASE;
    await next.root.open(true);
    expect(next.root.unlocked).toBe(true);
    const parts = await next.root.opened!.audio.list('01hzx3k7q9n5v8w2c4t6y0b1db');
    expect(parts).toEqual([{ seg: 0, n: 0, bytes: 3 }]);
  });

  it('from the rail shows why it could not be turned on', async () => {
    const profile = await deviceProfile();
    const { root } = await started(profile);
    // Another window saves in between: the passphrase change refuses to overwrite it.
    const other = await started(profile);
    await other.root.opened!.save(freshVaultDocument());
    const turning = root.railLock();
    await answerPrompt(root, NEW_PASSPHRASE);
    await turning;
    expect(root).toMatchObject({
      protected: false,
      locking: false,
      error: 'Another window changed this vault. Reopen it and try again.',
    });
  });
});

describe('backups and restores from the root', () => {
  it('announces a backup from the command and names the file by date', async () => {
    const { root, downloads, clock } = await started(await protectedProfile(), PASSPHRASE);
    clock.now = Date.parse('2026-05-03T22:00:00Z');
    await root.backUp();
    expect(root.status).toBe(BACKUP_STARTED);
    expect(downloads.map((download) => download.name)).toEqual(['sorn-voice-2026-05-03.vandu']);
    expect(downloads[0]?.blob.type).toBe('application/json');
  });

  it('shows a cancelled backup passphrase as the command’s failure, and in the settings row', async () => {
    const { root, downloads } = await started(await deviceProfile());
    const command = root.backUp();
    await answerPrompt(root, null);
    await command;
    expect(root.error).toBe(BACKUP_CANCELLED);
    const fromSettings = root.exportFromSettings();
    await answerPrompt(root, null);
    await fromSettings;
    expect(root).toMatchObject({ exportNotice: BACKUP_CANCELLED, exporting: false, busy: false });
    expect(downloads).toEqual([]);
  });

  it('shows the single failure message for a damaged backup and keeps the vault', async () => {
    const profile = await protectedProfile();
    const { root, downloads } = await started(profile, PASSPHRASE);
    const before = await storedEntries(profile);
    root.openRestore();
    root.restore.file = backupFile('{"format":"vandu-voice-backup","version":1,"vault":"{}"}');
    root.restore.passphrase = PASSPHRASE;
    root.restore.confirmed = true;
    await root.submitRestore();
    expect(root).toMatchObject({ error: RESTORE_FAILED, busy: false, locking: false });
    expect(root.restore).toMatchObject({ shown: true, passphrase: '' });
    expect(downloads).toEqual([]);
    expect(await storedEntries(profile)).toEqual(before);
  });

  it('backs up the current vault, replaces it and reloads into the unlock card', async () => {
    const source = await passphraseVault(NEW_PASSPHRASE, 'From the backup', 1);
    const bytes = await buildBackup({
      flush: async () => {},
      held: () => ({ key: source.key, salt: source.salt }),
      protected: () => true,
      readCurrent: () => source.database.readCurrent(),
      audioSnapshot: () => source.audio.snapshot(),
      askPassphrase: async () => null,
    });
    const profile = await protectedProfile();
    const { root, downloads, events } = await started(profile, PASSPHRASE);
    root.openRestore();
    root.restore.file = backupFile(bytes);
    root.restore.passphrase = NEW_PASSPHRASE;
    root.restore.confirmed = true;
    events.length = 0;
    await root.submitRestore();
    expect(downloads).toHaveLength(1);
    expect(events).toEqual(['flush', 'flush', 'reload']);
    expect(root).toMatchObject({ status: BACKUP_RESTORED, error: '', busy: false });
    expect(root.restore).toMatchObject({
      shown: false,
      file: null,
      passphrase: '',
      confirmed: false,
    });
    expect(await openWindow(profile).then((db) => db.readCurrent())).toBe(source.text);

    const next = await started(profile, PASSPHRASE);
    expect(next.root).toMatchObject({ unlocked: false, error: UNLOCK_FAILED });
    next.root.passphrase = NEW_PASSPHRASE;
    await next.root.open(true);
    expect(
      next.root.opened?.document.recs.some((record) => record.title === 'From the backup'),
    ).toBe(true);
    source.audio.close();
    source.database.close();
  });

  it('cannot restore over a vault that is not open', async () => {
    const { root } = await started(await protectedProfile());
    expect(root.restoreBlocked).toBe(true);
    root.openRestore();
    root.restore.file = backupFile('{}');
    root.restore.confirmed = true;
    await root.submitRestore();
    expect(root).toMatchObject({ error: '', busy: false });
  });
});
