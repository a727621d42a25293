import { afterEach, describe, expect, it } from 'vitest';
import { AudioStore } from '../audio/audio-store';
import { checkEnvelope, envelopeText } from '../crypto/envelope';
import { newVaultKey } from '../crypto/keys';
import { openVault, sealVault } from '../crypto/vault-seal';
import type { VaultDatabase } from '../database/vault-database';
import { validateStoredDocument } from '../document/stored-document';
import { freshVaultDocument, type VaultDocument } from '../document/vault-document';
import { newProfile, openWindow } from '../testing/databases';
import { backupFile, RECORDING } from '../testing/backups';
import { buildBackup } from './export-backup';
import { restoreBackup } from './restore-backup';

// Transcripts reach a vault only with restored data, so a restore must carry them, their corrections and their
// segment text through unchanged, and the vault must open with them.

const PASSPHRASE = 'harbour lease passphrase';
const RECORDING_ID = `item:${RECORDING}`;
const TRANSCRIPT_ID = `transcript:${RECORDING}`;
const SEGMENTS = '00:00:01.0–00:00:03.5 me: Hello\n00:00:04.0–00:00:06.0 them: Hi\n';
const STAMP = '2026-10-20T10:00:00';
const common = {
  aliases: [],
  archived: null,
  created: STAMP,
  createdBy: 'rule',
  updated: STAMP,
  updatedBy: 'rule',
};

function transcribedDocument(): VaultDocument {
  const document = freshVaultDocument();
  document.recs.push(
    {
      id: RECORDING_ID,
      type: 'item',
      slug: 'voice-memo',
      title: 'Voice memo',
      ...common,
      body: { folder: 'folder:notes-inbox' },
      audio: {
        kind: 'memo',
        started: STAMP,
        ms: 6000,
        segments: [{ n: 0, ms: 6000, mime: 'audio/webm' }],
        marks: [],
        status: 'ready',
        transcript: TRANSCRIPT_ID,
      },
    },
    {
      id: TRANSCRIPT_ID,
      type: 'transcript',
      slug: RECORDING,
      title: null,
      ...common,
      item: RECORDING_ID,
      engine: 'whisper',
      lang: 'sl',
      createdAt: STAMP,
      corrections: [{ i: 1, text: 'Hi there', at: STAMP }],
      outside: true,
    },
  );
  document.bodies.push([TRANSCRIPT_ID, SEGMENTS]);
  return document;
}

const opened: { database: VaultDatabase; audio: AudioStore }[] = [];
afterEach(() => {
  for (const vault of opened.splice(0)) {
    vault.audio.close();
    vault.database.close();
  }
});

async function vaultOf(document: VaultDocument) {
  const database = await openWindow(newProfile());
  const { key, salt } = await newVaultKey(PASSPHRASE);
  const text = envelopeText(
    await sealVault(document, key, salt, { validate: validateStoredDocument }),
  );
  await database.writeCurrent({ expected: null, text });
  const audio = await AudioStore.open({ database, key, vaultText: () => text });
  await audio.put(RECORDING, 0, 0, new Uint8Array([1, 2, 3]));
  opened.push({ database, audio });
  return { database, audio, key, salt, text };
}

describe('restoring a backup with a transcript', () => {
  it('keeps the transcript, its corrections and its segments', async () => {
    const from = await vaultOf(transcribedDocument());
    const bytes = await buildBackup({
      flush: async () => {},
      held: () => ({ key: from.key, salt: from.salt }),
      protected: () => true,
      readCurrent: () => from.database.readCurrent(),
      audioSnapshot: () => from.audio.snapshot(),
      askPassphrase: async () => null,
    });
    const into = await vaultOf(freshVaultDocument());

    const restored = await restoreBackup(backupFile(bytes), PASSPHRASE, {
      storage: into.database,
      open: () => true,
      flush: async () => {},
      expected: () => into.text,
      backUpCurrent: async () => {},
      protected: () => true,
    });

    const document = (await openVault(checkEnvelope(restored), from.key, {
      validate: validateStoredDocument,
    })) as VaultDocument;
    const original = transcribedDocument();
    expect(document.recs.find((record) => record.id === TRANSCRIPT_ID)).toEqual(
      original.recs.find((record) => record.id === TRANSCRIPT_ID),
    );
    expect(
      (document.recs.find((record) => record.id === RECORDING_ID)?.audio as { transcript: string })
        .transcript,
    ).toBe(TRANSCRIPT_ID);
    expect(new Map(document.bodies).get(TRANSCRIPT_ID)).toBe(SEGMENTS);
  });
});
