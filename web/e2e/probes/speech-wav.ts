// Speech-like audio the browser benchmarks' probes make for themselves, so no fixture file has to be served.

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
export const TEN_MINUTES = [speechWav(300, 1), speechWav(300, 2)];
