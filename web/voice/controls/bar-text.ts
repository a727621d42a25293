import { clockText } from '../format/clock-text';

// The texts of the recording bar.

/** The line shown while the microphone is (or was) interrupted; null without an interruption. */
export function gapLine(gap: number): string | null {
  if (gap === 0) return null;
  return gap > 1
    ? `Microphone stopped for ${clockText(gap)}. The saved audio is kept.`
    : 'Microphone stopped. The saved audio is kept.';
}

/** Where a comment marker sits along the waveform, from 0 to 1 (the bar keeps it 4 px inside both ends). */
export function markerShare(ms: number, total: number): number {
  if (!(total > 0) || !(ms > 0)) return 0;
  return Math.min(ms / total, 1);
}
