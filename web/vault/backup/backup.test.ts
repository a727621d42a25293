import { afterEach, describe, expect, it } from 'vitest';
import { openAudio } from '../crypto/audio-envelope';
import { checkEnvelope } from '../crypto/envelope';
import { openVault } from '../crypto/vault-seal';
import { AUDIO_INDEX_KEY, CURRENT_KEY, DEVICE_ACCESS_KEY } from '../database/layout';
import { REPLACE_REFUSED } from '../database/messages';
import { validateStoredDocument } from '../document/stored-document';
import type { VaultDocument } from '../document/vault-document';
import { newProfile, openWindow, storedEntries } from '../testing/databases';
import { backupBytes, backupFileName, MAX_BACKUP_BYTES, readBackupFrame } from './backup-file';
import { type BackupSource, buildBackup } from './export-backup';
import {
  BACKUP_CANCELLED,
  BACKUP_EXCEEDS,
  BACKUP_PASSPHRASE_TITLE,
  NOT_A_BACKUP,
  OPEN_FIRST,
  UNLOCK_BEFORE_REPLACING,
} from './messages';
import { checkBackup, restoreBackup, type RestoreTarget } from './restore-backup';
import { backupFile, passphraseVault, type PassphraseVault } from '../testing/backups';

const PASSPHRASE = 'harbour lease passphrase';
const BACKUP_PASSPHRASE = 'a different backup passphrase';
const NOTE = 'Quarterly harbour lease renewal';

const opened: PassphraseVault[] = [];
afterEach(() => {
  for (const vault of opened.splice(0)) {
    vault.audio.close();
    vault.database.close();
  }
});

async function vault(passphrase = PASSPHRASE, title = NOTE, chunks = 2): Promise<PassphraseVault> {
  const made = await passphraseVault(passphrase, title, chunks);
  opened.push(made);
  return made;
}

function source(from: PassphraseVault, changes: Partial<BackupSource> = {}): BackupSource {
  return {
    flush: async () => {},
    held: () => ({ key: from.key, salt: from.salt }),
    protected: () => true,
    readCurrent: () => from.database.readCurrent(),
    audioSnapshot: () => from.audio.snapshot(),
    askPassphrase: async () => null,
    ...changes,
  };
}

function target(into: PassphraseVault, changes: Partial<RestoreTarget> = {}): RestoreTarget {
  return {
    storage: into.database,
    open: () => true,
    flush: async () => {},
    expected: () => into.text,
    backUpCurrent: async () => {},
    protected: () => true,
    ...changes,
  };
}

const decoder = new TextDecoder();
const parse = (bytes: Uint8Array): Record<string, unknown> =>
  JSON.parse(decoder.decode(bytes)) as Record<string, unknown>;

async function noteTitle(text: string, key: CryptoKey): Promise<unknown> {
  const document = (await openVault(checkEnvelope(text), key, {
    validate: validateStoredDocument,
  })) as VaultDocument;
  return document.recs.find((record) => record.id.startsWith('item:'))?.title;
}

describe('the backup file', () => {
  it.each([
    ['2026-03-01T02:30:00Z', 'sorn-voice-2026-03-01.vandu'],
    ['2026-12-31T23:59:59Z', 'sorn-voice-2026-12-31.vandu'],
  ])('is named after the UTC date of %s', (at, name) => {
    expect(backupFileName(Date.parse(at))).toBe(name);
  });

  it('writes its fields in order, compactly', () => {
    const value = { v: 1 as const, iv: 'AAAAAAAAAAAAAAAA', data: 'AA==' };
    const bytes = backupBytes('{"v":1}', { index: 'idx', chunks: [{ id: 'c1', value }] });
    expect(decoder.decode(bytes)).toBe(
      '{"format":"vandu-voice-backup","version":1,"vault":"{\\"v\\":1}","index":"idx",' +
        '"chunks":[{"id":"c1","value":{"v":1,"iv":"AAAAAAAAAAAAAAAA","data":"AA=="}}]}',
    );
  });

  it.each([
    ['text that is not JSON', 'not json'],
    ['an array', '[]'],
    ['another format', '{"format":"vandu-todo-backup","version":1}'],
    ['another version', '{"format":"vandu-voice-backup","version":2}'],
    ['a version written as text', '{"format":"vandu-voice-backup","version":"1"}'],
  ])('refuses %s as not a backup', (_, text) => {
    expect(() => readBackupFrame(text)).toThrow(NOT_A_BACKUP);
  });
});

describe('exporting a backup', () => {
  it('with protection on carries the stored envelope and the stored audio unchanged', async () => {
    const from = await vault();
    const file = parse(await buildBackup(source(from)));
    const stored = await storedEntries(from.profile);
    expect(Object.keys(file)).toEqual(['format', 'version', 'vault', 'index', 'chunks']);
    expect(file['vault']).toBe(stored.get(CURRENT_KEY));
    expect(file['index']).toBe(stored.get(AUDIO_INDEX_KEY));
    const chunks = file['chunks'] as { id: string; value: unknown }[];
    expect(chunks).toHaveLength(2);
    for (const chunk of chunks) expect(chunk.value).toEqual(stored.get(`chunk:${chunk.id}`));
  });

  it('with protection off reports a cancelled passphrase prompt and builds nothing', async () => {
    const from = await vault();
    const titles: string[] = [];
    const flushes: string[] = [];
    await expect(
      buildBackup(
        source(from, {
          protected: () => false,
          flush: async () => void flushes.push('flush'),
          askPassphrase: async (title) => {
            titles.push(title);
            return null;
          },
        }),
      ),
    ).rejects.toThrow(BACKUP_CANCELLED);
    expect(titles).toEqual([BACKUP_PASSPHRASE_TITLE]);
    expect(flushes).toEqual(['flush']);
  });

  it('with protection off re-encrypts the vault and every chunk under the chosen passphrase', async () => {
    const from = await vault();
    const bytes = await buildBackup(
      source(from, { protected: () => false, askPassphrase: async () => BACKUP_PASSPHRASE }),
    );
    const file = parse(bytes);
    expect(file['vault']).not.toBe(from.text);
    expect(checkEnvelope(file['vault'] as string).salt).not.toBe(from.salt);

    const checked = await checkBackup(backupFile(bytes), BACKUP_PASSPHRASE);
    expect(await noteTitle(checked.vault, checked.key)).toBe(NOTE);
    const stored = await storedEntries(from.profile);
    for (const chunk of checked.audio.chunks) {
      expect(chunk.value).not.toEqual(stored.get(`chunk:${chunk.id}`));
      const plain = await openAudio(stored.get(`chunk:${chunk.id}`), chunk.id, from.key);
      expect(await openAudio(chunk.value, chunk.id, checked.key)).toEqual(plain);
    }
    await expect(checkBackup(backupFile(bytes), PASSPHRASE)).rejects.toThrow();
  });

  it('needs the vault open', async () => {
    const from = await vault();
    await expect(buildBackup(source(from, { held: () => null }))).rejects.toThrow(OPEN_FIRST);
  });
});

describe('restoring a backup', () => {
  it('replaces the vault and all audio after backing up the current vault', async () => {
    const from = await vault(PASSPHRASE, NOTE, 2);
    const bytes = await buildBackup(source(from));
    const into = await vault(BACKUP_PASSPHRASE, 'The vault being replaced', 3);
    const seenAtBackup: (string | null)[] = [];

    const restored = await restoreBackup(
      backupFile(bytes),
      PASSPHRASE,
      target(into, {
        backUpCurrent: async () => void seenAtBackup.push(await into.database.readCurrent()),
      }),
    );

    expect(seenAtBackup).toEqual([into.text]);
    const before = await storedEntries(from.profile);
    const after = await storedEntries(into.profile);
    expect(restored).toBe(before.get(CURRENT_KEY));
    expect([...after.keys()].sort()).toEqual([...before.keys()].sort());
    for (const [key, value] of before) expect(after.get(key)).toEqual(value);
    expect(await noteTitle(after.get(CURRENT_KEY) as string, from.key)).toBe(NOTE);
  });

  it('with protection off stores the backup’s key as the device key', async () => {
    const from = await vault();
    const bytes = await buildBackup(source(from));
    const into = await vault(BACKUP_PASSPHRASE);
    await restoreBackup(backupFile(bytes), PASSPHRASE, target(into, { protected: () => false }));
    const access = (await storedEntries(into.profile)).get(DEVICE_ACCESS_KEY) as {
      key: CryptoKey;
      salt: string;
    };
    expect(access.salt).toBe(from.salt);
    const text = (await into.database.readCurrent()) ?? '';
    expect(await noteTitle(text, access.key)).toBe(NOTE);
  });

  it('into a profile without a vault needs no backup first', async () => {
    const from = await vault();
    const bytes = await buildBackup(source(from));
    const into = await vault(BACKUP_PASSPHRASE);
    const empty = await openWindow(newProfile());
    let backups = 0;
    await restoreBackup(backupFile(bytes), PASSPHRASE, {
      ...target(into),
      storage: empty,
      open: () => false,
      expected: () => null,
      backUpCurrent: async () => void backups++,
    });
    expect(backups).toBe(0);
    expect(await empty.readCurrent()).toBe(from.text);
    empty.close();
  });

  type Corruption = (file: Record<string, unknown>) => void;
  const dropChunk: Corruption = (file) => (file['chunks'] as unknown[]).pop();
  const alterVault: Corruption = (file) => {
    const envelope = JSON.parse(file['vault'] as string) as Record<string, string>;
    const text = envelope['ciphertext'] ?? '';
    envelope['ciphertext'] = (text.startsWith('A') ? 'B' : 'A') + text.slice(1);
    file['vault'] = JSON.stringify(envelope);
  };
  const swapChunks: Corruption = (file) => {
    const [first, second] = file['chunks'] as { id: string }[];
    if (first && second) [first.id, second.id] = [second.id, first.id];
  };
  const repeatChunk: Corruption = (file) => {
    const chunks = file['chunks'] as unknown[];
    chunks[1] = chunks[0];
  };
  const wrongFormat: Corruption = (file) => void (file['format'] = 'vandu-todo-backup');
  const indexNotText: Corruption = (file) => void (file['index'] = 7);

  it.each<[string, Corruption, string, string?]>([
    [
      'a wrong passphrase',
      () => {},
      'Could not unlock. Check your passphrase or restore a valid backup.',
      'wrong passphrase here',
    ],
    ['an index listing 3 chunks beside 2', dropChunk, 'Audio backup is incomplete'],
    [
      'an altered vault ciphertext',
      alterVault,
      'Could not unlock. Check your passphrase or restore a valid backup.',
    ],
    ['chunks moved to each other’s ids', swapChunks, 'Invalid encrypted audio'],
    ['a chunk carried twice', repeatChunk, 'Unexpected audio part'],
    ['another format', wrongFormat, NOT_A_BACKUP],
    ['an index that is not text', indexNotText, 'Invalid audio backup'],
  ])('fails for %s and leaves the vault as it was', async (_, corrupt, message, passphrase) => {
    const from = await vault(PASSPHRASE, NOTE, 3);
    const file = parse(await buildBackup(source(from)));
    corrupt(file);
    const into = await vault(BACKUP_PASSPHRASE, 'Kept as it was', 1);
    const before = await storedEntries(into.profile);
    let backups = 0;
    await expect(
      restoreBackup(
        backupFile(JSON.stringify(file)),
        passphrase ?? PASSPHRASE,
        target(into, { backUpCurrent: async () => void backups++ }),
      ),
    ).rejects.toThrow(message);
    expect(await storedEntries(into.profile)).toEqual(before);
    expect(backups).toBe(0);
  });

  it('refuses a file beyond 192 MB before reading it', async () => {
    const into = await vault();
    let read = false;
    const huge = {
      size: MAX_BACKUP_BYTES + 1,
      text: async () => {
        read = true;
        return '';
      },
    };
    await expect(restoreBackup(huge, PASSPHRASE, target(into))).rejects.toThrow(BACKUP_EXCEEDS);
    expect(read).toBe(false);
  });

  it.each<[string, (into: PassphraseVault) => Partial<RestoreTarget>, string]>([
    [
      'the current vault is locked',
      () => ({ open: () => false, expected: () => null }),
      UNLOCK_BEFORE_REPLACING,
    ],
    [
      'another window changed the vault',
      () => ({ expected: () => 'an older text' }),
      UNLOCK_BEFORE_REPLACING,
    ],
    [
      'the backup of the current vault failed',
      () => ({ backUpCurrent: () => Promise.reject(new Error('Backup cancelled')) }),
      'Backup cancelled',
    ],
    [
      'the flush failed',
      () => ({ flush: () => Promise.reject(new Error('Note could not be saved')) }),
      'Note could not be saved',
    ],
  ])('stops when %s, changing nothing', async (_, change, message) => {
    const from = await vault();
    const bytes = await buildBackup(source(from));
    const into = await vault(BACKUP_PASSPHRASE, 'Kept as it was', 1);
    const before = await storedEntries(into.profile);
    await expect(
      restoreBackup(backupFile(bytes), PASSPHRASE, target(into, change(into))),
    ).rejects.toThrow(message);
    expect(await storedEntries(into.profile)).toEqual(before);
  });

  it('does not replace a vault another window wrote after it was read', async () => {
    const from = await vault();
    const bytes = await buildBackup(source(from));
    const into = await vault(BACKUP_PASSPHRASE, 'Kept as it was', 1);
    const other = await openWindow(into.profile);
    const written = 'the vault as another window saved it';
    await expect(
      restoreBackup(
        backupFile(bytes),
        PASSPHRASE,
        target(into, {
          // The other window saves while this one downloads its backup of the current vault.
          backUpCurrent: () => other.writeCurrent({ expected: into.text, text: written }),
        }),
      ),
    ).rejects.toThrow(REPLACE_REFUSED);
    expect(await into.database.readCurrent()).toBe(written);
    other.close();
  });
});
