// Loaded into a plain page in Chromium by the excerpt export's benchmark: a WAV excerpt of a 10-minute recording
// decoded and written in the page, against a bare decode of the same audio at the same rate. Everything it answers
// is plain data (milliseconds measured inside the page).
import { decodeAt } from '../../voice/excerpts/document-ports';
import { EXCERPT_RATE, excerptWav } from '../../voice/excerpts/excerpt-export';

const RATE = 16_000;

/** A mono 16-bit WAV of `seconds` of speech-like sound: a voiced tone under a slow syllable envelope. */
function speechWav(seconds: number, seed: number): Blob {
  const frames = seconds * RATE;
  const bytes = new ArrayBuffer(44 + frames * 2);
  const view = new DataView(bytes);
  const text = (at: number, value: string): void => {
    for (let i = 0; i < value.length; i++) view.setUint8(at + i, value.charCodeAt(i));
  };
  text(0, 'RIFF');
  view.setUint32(4, 36 + frames * 2, true);
  text(8, 'WAVEfmt ');
  view.setUint32(16, 16, true);
  view.setUint16(20, 1, true);
  view.setUint16(22, 1, true);
  view.setUint32(24, RATE, true);
  view.setUint32(28, RATE * 2, true);
  view.setUint16(32, 2, true);
  view.setUint16(34, 16, true);
  text(36, 'data');
  view.setUint32(40, frames * 2, true);
  let noise = seed;
  for (let i = 0; i < frames; i++) {
    noise = (noise * 1_103_515_245 + 12_345) % 2_147_483_648;
    const t = i / RATE;
    const envelope = Math.max(0, Math.sin(2 * Math.PI * 3.1 * t + seed)) ** 2;
    const sample =
      envelope * (0.5 * Math.sin(2 * Math.PI * 180 * t) + 0.1 * (noise / 2_147_483_648 - 0.5));
    view.setInt16(44 + i * 2, Math.round(sample * 32_767), true);
  }
  return new Blob([bytes], { type: 'audio/wav' });
}

/** Ten minutes as two five-minute segments, as a recording interrupted once would have them. */
const TEN_MINUTES = [speechWav(300, 1), speechWav(300, 2)];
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
