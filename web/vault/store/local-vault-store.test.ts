import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import type { OpCall, StoredRecord } from '../../records';
import { defineOp, opDef } from '../../records/ops/index';
import { note } from '../../records/testing/fixtures';
import { execOp } from '../../records/ops/index';
import { checkEnvelope, envelopeText } from '../crypto/envelope';
import { openVault, sealVault } from '../crypto/vault-seal';
import { unlockVault } from '../crypto/vault-open';
import { VaultSession } from '../crypto/vault-session';
import { currentDocument, validateStoredDocument } from '../document/stored-document';
import { openWindow as openDatabaseOf, storedEntries } from '../testing/databases';
import { LocalVaultStore } from './local-vault-store';
import { freshVaultDocument } from '../document/vault-document';
import {
  createTestVault,
  openTestWindow,
  storedDocument,
  type TestVault,
  type TestWindow,
} from '../testing/stores';
import { currentStorageAuthority } from './storage-authority';

const REC_KEY = '01hzx3k7q9n5v8w2c4t6y0b1da';
const REC_ID = `item:${REC_KEY}`;
const OTHER_REC = 'item:01hzx3k7q9n5v8w2c4t6y0b1db';
const SAVE_REFUSED = 'Another window changed this vault. Lock and unlock to reload it.';

function recording(id: string): StoredRecord {
  return note(id.slice(5), 'Harbour memo', {
    id,
    audio: {
      kind: 'memo',
      started: '2026-10-19T09:00:00',
      segments: [],
      marks: [],
      ms: 0,
      status: 'local',
    },
  });
}

// The bookmark operation changes no record; the store computes the list. Its real definition lives with the
// recordings; this stand-in only checks its arguments the same way.
if (!opDef('voice.bookmarks.set')) {
  defineOp({
    name: 'voice.bookmarks.set',
    label: 'Update recording bookmarks',
    mode: 'offline',
    undoable: false,
    roles: ['web'],
    exec: () => ({ toast: { text: 'Recording bookmarked' } }),
  });
}

let serial = 0;
function call(op: string, args: Record<string, unknown>): OpCall {
  serial += 1;
  return {
    opId: `store-test-${String(serial).padStart(6, '0')}`,
    op,
    args,
    at: '2026-11-02T10:00:00',
    actor: { who: 'tamsel', device: 'test' },
  };
}

const rename = (id: string, title: string) => call('item.rename', { id, title });

let vault: TestVault;
let windows: TestWindow[];

beforeEach(async () => {
  const document = freshVaultDocument();
  document.recs.push(recording(REC_ID), recording(OTHER_REC));
  document.bodies.push([REC_ID, '[0:01] first']);
  vault = await createTestVault(document);
  windows = [];
});

afterEach(() => {
  for (const window of windows) if (!window.store.closed) window.close();
});

async function openWindow(options: { audio?: boolean } = {}): Promise<TestWindow> {
  const window = await openTestWindow(vault, options);
  windows.push(window);
  window.store.backend.init();
  return window;
}

async function applied(window: TestWindow, submitted: OpCall) {
  const outcome = await window.store.backend.submit(submitted);
  if (outcome.status !== 'applied') throw new Error(outcome.error.message);
  return outcome;
}

describe('two windows over one vault', () => {
  it('refuses the second window’s save, keeps the first window’s vault, and keeps refusing', async () => {
    const first = await openWindow();
    const second = await openWindow();
    await applied(first, rename(REC_ID, 'Saved in the first window'));
    const refused = await second.store.backend.submit(rename(OTHER_REC, 'Second'));
    expect(refused).toMatchObject({ status: 'rejected', error: { message: SAVE_REFUSED } });
    expect(second.store.backend.init().recs.get(OTHER_REC)?.title).toBe('Harbour memo');
    const again = await second.store.backend.submit(rename(REC_ID, 'Second again'));
    expect(again).toMatchObject({ status: 'rejected', error: { message: SAVE_REFUSED } });
    await expect(second.store.savePrefs({ theme: 'dark' })).rejects.toThrow(SAVE_REFUSED);
    const stored = await storedDocument(vault);
    expect(stored.recs.find((r) => r.id === REC_ID)?.title).toBe('Saved in the first window');
    expect(stored.prefs).toEqual({});
    // Lock and unlock: a fresh window reads the first window's edit and saves again.
    second.close();
    const reopened = await openWindow();
    expect(reopened.store.backend.init().recs.get(REC_ID)?.title).toBe('Saved in the first window');
    await applied(reopened, rename(OTHER_REC, 'After reload'));
  });

  it('blocks the second window’s audio once the first has saved anything', async () => {
    const first = await openWindow();
    const second = await openWindow();
    const media = second.store.backend.mediaAuthority()!.media;
    await media.put(REC_KEY, 0, 0, new Uint8Array(4));
    await applied(first, rename(REC_ID, 'Saved first'));
    await expect(media.put(REC_KEY, 0, 1, new Uint8Array(4))).rejects.toThrow(
      'Another window changed the vault. Lock and unlock before recording again.',
    );
  });

  it('saves two quick edits of one window in order', async () => {
    const window = await openWindow();
    const [a, b] = await Promise.all([
      window.store.backend.submit(rename(REC_ID, 'One')),
      window.store.backend.submit(rename(REC_ID, 'Two')),
    ]);
    expect([a.status, b.status]).toEqual(['applied', 'applied']);
    expect((await storedDocument(vault)).recs.find((r) => r.id === REC_ID)?.title).toBe('Two');
    expect((await storedDocument(vault)).meta).toMatchObject({ writes: 2, rev: 2 });
  });
});

describe('commits', () => {
  it('refuses a change set that carries values and writes nothing', async () => {
    const window = await openWindow();
    await expect(window.store.storage.commit({ values: { a: 1 } })).rejects.toThrow(
      'Unsupported local value',
    );
    expect(window.writes).toBe(0);
  });

  it('abandons a commit or a meta change when the check throws', async () => {
    const window = await openWindow();
    const refuse = () => {
      throw new Error('not now');
    };
    await expect(window.store.storage.commit({ delBodies: [REC_ID] }, refuse)).rejects.toThrow(
      'not now',
    );
    await expect(window.store.storage.setMeta({ seedVersion: 3 }, refuse)).rejects.toThrow(
      'not now',
    );
    expect(window.writes).toBe(0);
    await window.store.storage.setMeta({ seedVersion: 3 });
    expect(window.store.storage.getMeta().seedVersion).toBe(3);
    expect((await storedDocument(vault)).meta.seedVersion).toBe(3);
  });

  it('writes nothing that fails the document checks', async () => {
    const window = await openWindow();
    await expect(window.store.storage.commit({ bodies: [['item:missing', 'x']] })).rejects.toThrow(
      'Invalid body',
    );
    expect(window.writes).toBe(0);
  });

  it('gives copies and recent activity newest first', async () => {
    const window = await openWindow();
    await applied(window, rename(REC_ID, 'First'));
    await applied(window, rename(OTHER_REC, 'Other'));
    await applied(window, rename(REC_ID, 'Second'));
    const activity = window.store.backend.activity(REC_ID) as { text: string }[];
    expect(activity).toHaveLength(2);
    expect(window.store.storage.activityFor(REC_ID, 1)).toEqual([activity[0]]);
    expect(window.store.storage.allActivity()).toHaveLength(3);
    const loaded = window.store.storage.load();
    loaded.recs.length = 0;
    loaded.meta.rev = -1;
    expect(window.store.storage.load().recs.length).toBeGreaterThan(0);
    expect(window.store.storage.getMeta().rev).toBe(3);
    expect(window.store.backend.loadBody(REC_ID)).toBe('[0:01] first');
    expect(window.store.backend.loadBody('item:none')).toBe('');
    const snapshot = window.store.snapshot();
    snapshot.prefs['theme'] = 'dark';
    expect(window.store.snapshot().prefs).toEqual({});
  });

  it('refuses local side values and clearing', async () => {
    const { storage } = (await openWindow()).store;
    expect(storage.getValue('anything')).toBeUndefined();
    expect(() => storage.putValue('a', 1)).toThrow('This action is unavailable in this local app');
    expect(() => storage.clear()).toThrow('This action is unavailable in this local app');
    expect([storage.kind, storage.sealed]).toEqual(['memory', true]);
  });
});

describe('preferences and bookmarks', () => {
  it('keeps the stored bookmark list whatever the saved preferences hold', async () => {
    const window = await openWindow();
    await applied(window, call('voice.bookmarks.set', { ids: [REC_ID], bookmarked: true }));
    await window.store.savePrefs({ theme: 'dark' });
    await window.store.savePrefs({ theme: 'light', 'voice.bookmarks': [OTHER_REC] });
    expect((await storedDocument(vault)).prefs).toEqual({
      theme: 'light',
      'voice.bookmarks': [REC_ID],
    });
  });

  it('does not add a bookmark list through preferences', async () => {
    const window = await openWindow();
    await window.store.savePrefs({ 'voice.bookmarks': [REC_ID] });
    expect((await storedDocument(vault)).prefs).toEqual({});
  });

  it('appends only new bookmarks, removes given ones, and drops ids that are no longer recordings', async () => {
    const window = await openWindow();
    const set = (ids: string[], bookmarked: boolean) =>
      applied(window, call('voice.bookmarks.set', { ids, bookmarked }));
    await set([OTHER_REC], true);
    await set([REC_ID, OTHER_REC], true);
    expect((await storedDocument(vault)).prefs['voice.bookmarks']).toEqual([OTHER_REC, REC_ID]);
    await set([OTHER_REC], false);
    expect((await storedDocument(vault)).prefs['voice.bookmarks']).toEqual([REC_ID]);
    await applied(window, call('item.delete', { id: REC_ID }));
    await set([OTHER_REC], true);
    expect((await storedDocument(vault)).prefs['voice.bookmarks']).toEqual([OTHER_REC]);
  });

  it.each([
    ['no ids', { ids: [], bookmarked: true }, 'Select between 1 and 500 recordings'],
    ['no flag', { ids: [REC_ID] }, 'Select between 1 and 500 recordings'],
    [
      'a record that is not a recording',
      { ids: ['folder:notes-inbox'], bookmarked: true },
      'Recording no longer exists',
    ],
  ])('refuses a bookmark change with %s and changes nothing', async (_, args, message) => {
    const window = await openWindow();
    const outcome = await window.store.backend.submit(call('voice.bookmarks.set', args));
    expect(outcome).toMatchObject({ status: 'rejected', error: { message } });
    expect(window.writes).toBe(0);
  });
});

describe('audio through the store', () => {
  it('drops a deleted recording’s audio, and a failing drop does not undo the deletion', async () => {
    const window = await openWindow();
    const media = window.store.backend.mediaAuthority()!.media;
    await media.put(REC_KEY, 0, 0, new Uint8Array([1, 2, 3]));
    await applied(window, call('item.delete', { id: REC_ID }));
    expect(await media.recordings()).toEqual([]);
    expect(
      [...(await storedEntries(vault.profile)).keys()].some((k) => k.startsWith('chunk:')),
    ).toBe(false);

    await media.put(OTHER_REC.slice(5), 0, 0, new Uint8Array([1]));
    window.audio.close();
    const outcome = await window.store.backend.submit(call('item.delete', { id: OTHER_REC }));
    expect(outcome.status).toBe('applied');
    expect((await storedDocument(vault)).recs.some((r) => r.id === OTHER_REC)).toBe(false);
  });

  it('queues audio writes with vault commits in call order', async () => {
    const window = await openWindow();
    const media = window.store.backend.mediaAuthority()!.media;
    const order: string[] = [];
    await Promise.all([
      window.store.backend.submit(rename(REC_ID, 'A')).then(() => order.push('commit')),
      media.put(REC_KEY, 0, 0, new Uint8Array(1)).then(() => order.push('put')),
      window.store.savePrefs({ theme: 'dark' }).then(() => order.push('prefs')),
      media.drop(REC_KEY).then(() => order.push('drop')),
    ]);
    expect(order).toEqual(['commit', 'put', 'prefs', 'drop']);
  });

  it('offers no audio writes without an audio store, and empty reads', async () => {
    const { media } = (await openWindow({ audio: false })).store.backend.mediaAuthority()!;
    await expect(media.put(REC_KEY, 0, 0, new Uint8Array(1))).rejects.toThrow(
      'This action is unavailable in this local app',
    );
    await expect(media.drop(REC_KEY)).rejects.toThrow(
      'This action is unavailable in this local app',
    );
    await expect(media.recordings()).rejects.toThrow('Audio storage is unavailable');
    expect(await media.list(REC_KEY)).toEqual([]);
    expect(await media.get(REC_KEY, 0, 0)).toBeUndefined();
  });

  it('keeps one epoch and facade while open and offers nothing once closed', async () => {
    const window = await openWindow();
    const before = window.store.backend.mediaAuthority()!;
    await applied(window, rename(REC_ID, 'Moved on'));
    const after = window.store.backend.mediaAuthority()!;
    expect([after.epoch, after.media]).toEqual([before.epoch, before.media]);
    expect(after.state.recs.get(REC_ID)?.title).toBe('Moved on');
    window.store.close();
    expect(window.store.backend.mediaAuthority()).toBeNull();
    await expect(before.media.recordings()).rejects.toThrow('Audio storage is unavailable');
    await expect(before.media.put(REC_KEY, 0, 0, new Uint8Array(1))).rejects.toThrow(
      'Audio vault is locked',
    );
  });

  it('reports a listing overtaken by closing as locked', async () => {
    const window = await openWindow();
    const { media } = window.store.backend.mediaAuthority()!;
    const listing = media.recordings();
    window.store.close();
    await expect(listing).rejects.toThrow('Audio storage is locked');
  });
});

describe('lifecycle', () => {
  it('registers as the storage authority at start and unregisters at close', async () => {
    const window = await openWindow();
    const authority = currentStorageAuthority();
    expect([authority?.kind, authority?.name, authority?.storage]).toEqual([
      'local',
      'vandu-encrypted',
      window.store.storage,
    ]);
    expect(() => authority?.use()).toThrow('Encrypted storage is fixed');
    window.store.close();
    expect(currentStorageAuthority()).toBeNull();
  });

  it('refuses commits and preference saves once closed', async () => {
    const window = await openWindow();
    window.store.close();
    await expect(window.store.savePrefs({})).rejects.toThrow('Vault is locked');
    await expect(window.store.storage.commit({ delBodies: [REC_ID] })).rejects.toMatchObject({
      code: 'locked',
      message: 'Vault is locked',
    });
  });

  it('waits for every queued write when asked to be idle', async () => {
    const window = await openWindow();
    let done = false;
    void window.store.backend.submit(rename(REC_ID, 'Late')).then(() => {
      done = true;
    });
    await window.store.idle();
    expect(done).toBe(true);
  });
});

describe('a version-1 vault', () => {
  it('is converted on open and kept once under before-orbo-extraction at the first save', async () => {
    const legacy = {
      version: 1,
      items: [
        {
          id: 'a1',
          done: false,
          title: 'Old memo',
          body: 'not carried over',
          date: '',
          end: '',
          folder: '',
          updated: '2025-06-01T10:00:00Z',
        },
      ],
    };
    const { profile, key, salt } = await createTestVault();
    const database = await openDatabaseOf(profile);
    const text = envelopeText(
      await sealVault(legacy, key, salt, { validate: validateStoredDocument }),
    );
    await database.writeCurrent({ expected: await database.readCurrent(), text });

    const opened = await unlockVault(
      text,
      { passphrase: '', deviceAccess: { key, salt } },
      { validate: validateStoredDocument },
    );
    expect(opened.legacyText).toBe(text);
    const session = new VaultSession(database, validateStoredDocument);
    session.hold({ key, salt, expected: text, legacyText: opened.legacyText });
    const store = new LocalVaultStore({
      document: currentDocument(opened.document),
      persist: session.saveVault,
      audio: null,
      execOp: async () => execOp,
    });
    store.backend.init();
    expect(store.backend.init().recs.get('item:a1')?.title).toBe('Old memo');
    // Any first save converts; the converted items carry no facet, so preferences make the save here.
    await store.savePrefs({ theme: 'dark' });
    await store.savePrefs({ theme: 'light' });
    const stored = await storedEntries(profile);
    expect(stored.get('before-orbo-extraction')).toBe(text);
    const current = await openVault(checkEnvelope(stored.get('current') as string), key, {
      validate: validateStoredDocument,
    });
    expect(current.version).toBe(2);
    store.close();
    database.close();
  });
});
