// Loaded into a plain page in Chromium by the excerpt export's benchmark: a WAV excerpt of a 10-minute recording
// decoded and written in the page, against a bare decode of the same audio at the same rate. Everything it answers
// is plain data (milliseconds measured inside the page).
import { decodeAt } from '../../voice/excerpts/document-ports';
import { EXCERPT_RATE, excerptWav } from '../../voice/excerpts/excerpt-export';
import { TEN_MINUTES } from './speech-wav';

const source = {
  id: 'item:bench',
  ready: true,
  pieces: TEN_MINUTES.map((blob, n) => ({ blob, ms: 300_000, from: n * 300_000 })),
};
/**
 * Two channels at 48 kHz fill the 100 MiB output limit after 546 seconds, so the longest excerpt a 10-minute
 * recording gives is 9 minutes; it still decodes both pieces whole.
 */
const EXCERPT_END_MS = 540_000;

async function bareDecode(): Promise<number> {
  const start = performance.now();
  for (const blob of TEN_MINUTES) await decodeAt(blob, EXCERPT_RATE);
  return performance.now() - start;
}

async function wavExport(): Promise<number> {
  const start = performance.now();
  const bytes = await excerptWav(
    { recordId: source.id, label: 'bench', start: 0, end: EXCERPT_END_MS },
    source,
    {
      flush: () => Promise.resolve(),
      recordJson: () => '{}',
      decode: decodeAt,
    },
  );
  // The file as the download would take it.
  const blob = new Blob([bytes as BlobPart], { type: 'audio/wav' });
  const elapsed = performance.now() - start;
  if (blob.size < (EXCERPT_END_MS / 1000) * 192_000) throw new Error('excerpt too short');
  return elapsed;
}

export const excerptExportProbe = { bareDecode, wavExport };
export type ExcerptExportProbe = typeof excerptExportProbe;

(globalThis as unknown as { excerptExportProbe: ExcerptExportProbe }).excerptExportProbe =
  excerptExportProbe;
document.documentElement.dataset['probe'] = 'ready';
