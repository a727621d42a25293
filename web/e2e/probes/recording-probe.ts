// Loaded into a plain page in Chromium by the recording tests: the recording runtime with the browser's own
// microphone (Chromium's fake device playing the speech sample), MediaRecorder, Web Locks and Web Crypto, over a
// vault opened from the page's IndexedDB as the app opens it. Everything it answers is plain data.
import { execOp } from '../../records/ops/index';
import '../../voice/ops/index';
import { AudioStore } from '../../vault/audio/audio-store';
import { createVault, unlockVault } from '../../vault/crypto/vault-open';
import { VaultSession } from '../../vault/crypto/vault-session';
import { openVaultDatabase } from '../../vault/database/open-database';
import { VaultDatabase } from '../../vault/database/vault-database';
import {
  currentDocument,
  type StoredDocument,
  validateStoredDocument,
} from '../../vault/document/stored-document';
import { freshVaultDocument } from '../../vault/document/vault-document';
import { LocalVaultStore } from '../../vault/store/local-vault-store';
import { createRecordingRuntime, type RecordingRuntime } from '../../voice/runtime/index';
import { documentRecordingPorts } from '../../voice/runtime/document-ports';

const validate = { validate: validateStoredDocument };

export interface SegmentReport {
  readonly n: number;
  readonly sha256: string;
  readonly bytes: number;
  readonly mime: string;
  readonly ms: number;
  /** SHA-256 of the segment's chunks as decrypted from the store now. */
  readonly storedSha256: string;
  readonly storedChunks: number;
  readonly storedBytes: number;
}

export interface RecordingReport {
  readonly id: string;
  readonly status: string;
  readonly kind: string;
  readonly ms: number;
  readonly marks: number;
  readonly consent: string | null;
  readonly segments: SegmentReport[];
  readonly chunks: number;
}

let runtime: RecordingRuntime | null = null;
let store: LocalVaultStore | null = null;
let serial = 0;
const toasts: string[] = [];
const storage = {};

async function openVault(): Promise<LocalVaultStore> {
  const database = new VaultDatabase(await openVaultDatabase());
  if ((await database.readCurrent()) === null)
    await createVault(database, freshVaultDocument(), null, validate);
  const text = await database.readCurrent();
  if (text === null) throw new Error('no vault stored');
  const unlocked = await unlockVault(
    text,
    { passphrase: '', deviceAccess: await database.readDeviceAccess() },
    validate,
  );
  const session = new VaultSession<StoredDocument>(database, validateStoredDocument);
  session.hold({
    key: unlocked.key,
    salt: unlocked.salt,
    expected: text,
    legacyText: unlocked.legacyText,
  });
  const audio = await AudioStore.open({
    database,
    key: unlocked.key,
    vaultText: () => session.expected,
  });
  return new LocalVaultStore({
    document: currentDocument(unlocked.document),
    persist: session.saveVault,
    audio,
    execOp: async () => execOp,
  });
}

function requireRuntime(): RecordingRuntime {
  if (!runtime) throw new Error('the probe has not started');
  return runtime;
}

const zoneNow = (): string => new Date().toISOString().slice(0, 19);

async function hex(bytes: Uint8Array<ArrayBuffer>): Promise<string> {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

async function start(): Promise<void> {
  const vault = await openVault();
  store = vault;
  vault.backend.init();
  const ports = documentRecordingPorts(window);
  runtime = createRecordingRuntime({
    ...ports,
    clock: zoneNow,
    source: () => ({ backend: vault.backend, storage, authority: vault.backend.mediaAuthority() }),
    dispatch: async (op, args, options) => {
      serial += 1;
      const outcome = await vault.backend.submit({
        opId: `probe-${String(Date.now())}-${String(serial).padStart(6, '0')}`,
        op,
        args,
        at: zoneNow(),
        actor: { who: 'tamsel', device: 'probe' },
      });
      if (outcome.status === 'applied') return outcome.result;
      if (options.onError) options.onError(outcome.error);
      else toasts.push(outcome.error.message);
      return null;
    },
    toast: (text) => void toasts.push(text),
    confirm: async () => true,
    go: () => undefined,
    routeOf: (_state, id) => `#/notes?slug=${id}`,
  });
}

/** Every recording of the vault, with what its store holds. */
async function report(): Promise<RecordingReport[]> {
  const vault = store;
  if (!vault) throw new Error('the probe has not started');
  const authority = vault.backend.mediaAuthority();
  if (!authority) throw new Error('the vault is closed');
  const found: RecordingReport[] = [];
  for (const record of authority.state.recs.values()) {
    const audio = record.audio as
      | { status: string; kind: string; ms: number; marks: unknown[]; consent?: { text: string } }
      | undefined;
    if (!audio) continue;
    const key = record.id.slice(record.id.indexOf(':') + 1);
    const parts = await authority.media.list(key);
    const segments: SegmentReport[] = [];
    for (const segment of (record.audio as { segments: Omit<SegmentReport, 'storedSha256'>[] })
      .segments) {
      const own = parts.filter((part) => part.seg === segment.n);
      const chunks: Uint8Array[] = [];
      for (const part of own) {
        const bytes = await authority.media.get(key, part.seg, part.n);
        if (bytes) chunks.push(bytes);
      }
      const joined = new Uint8Array(chunks.reduce((sum, chunk) => sum + chunk.length, 0));
      let offset = 0;
      for (const chunk of chunks) {
        joined.set(chunk, offset);
        offset += chunk.length;
      }
      segments.push({
        n: segment.n,
        sha256: segment.sha256,
        bytes: segment.bytes,
        mime: segment.mime,
        ms: segment.ms,
        storedSha256: await hex(joined),
        storedChunks: own.length,
        storedBytes: joined.length,
      });
    }
    found.push({
      id: record.id,
      status: audio.status,
      kind: audio.kind,
      ms: audio.ms,
      marks: audio.marks.length,
      consent: audio.consent?.text ?? null,
      segments,
      chunks: parts.length,
    });
  }
  return found;
}

export const recordingProbe = {
  start: (kind: 'memo' | 'meeting') =>
    kind === 'meeting' ? requireRuntime().startMeeting() : requireRuntime().start('memo'),
  stop: () => requireRuntime().stop(),
  mark: (label?: string) => requireRuntime().mark(label),
  recover: () => requireRuntime().recover(),
  phase: () => requireRuntime().rec.phase,
  recordedMs: () => requireRuntime().rec.ms,
  savedMs: (id: string) => requireRuntime().savedMs(id),
  toasts: () => [...toasts],
  report,
};

export type RecordingProbe = typeof recordingProbe;

void start().then(
  () => {
    (globalThis as unknown as { recordingProbe: RecordingProbe }).recordingProbe = recordingProbe;
    document.documentElement.dataset['probe'] = 'ready';
  },
  (error: unknown) => {
    console.error(`recording probe: ${error instanceof Error ? error.message : String(error)}`);
  },
);
