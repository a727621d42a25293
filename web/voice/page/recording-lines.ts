import { weekdayDate } from '../../records/index';
import { clockText } from '../format/clock-text';

// The two lines under a recording's title: what it is and when it was made, and where it stands.

export interface RecordingFacet {
  readonly kind?: unknown;
  readonly started?: unknown;
  readonly ms?: unknown;
  readonly segments?: readonly Readonly<Record<string, unknown>>[];
  readonly consent?: unknown;
  readonly status?: unknown;
}

const STARTED = /^(\d{4}-\d{2}-\d{2})T(\d{2}:\d{2})/;

/** The facet's duration, or the sum of its segments' when it says 0. */
export function durationOf(audio: RecordingFacet): number {
  const ms = typeof audio.ms === 'number' ? audio.ms : 0;
  if (ms > 0) return ms;
  return (audio.segments ?? []).reduce(
    (sum, segment) => sum + (typeof segment.ms === 'number' ? segment.ms : 0),
    0,
  );
}

/** "Voice memo · Thu 5. 3. 14:07 · 0:09 · consent confirmed"; no duration while live. */
export function metaLine(audio: RecordingFacet, today: string, live: boolean): string {
  const parts = [audio.kind === 'meeting' ? 'Meeting' : 'Voice memo'];
  const started = STARTED.exec(typeof audio.started === 'string' ? audio.started : '');
  if (started) parts.push(`${weekdayDate(started[1]!, today)} ${started[2]!}`);
  if (!live) parts.push(clockText(durationOf(audio)));
  if (audio.consent) parts.push('consent confirmed');
  return parts.join(' · ');
}

export type StatusTone = 'danger' | 'warning' | null;

export interface StatusLine {
  readonly word: string;
  readonly tone: StatusTone;
  /** A dot for a running recording, an alert sign for trouble. */
  readonly mark: 'dot' | 'alert' | null;
}

/** The status's word and mark; `savedMs` is the runtime's estimate of an interrupted recording's audio. */
export function statusLine(audio: RecordingFacet, savedMs = 0): StatusLine | null {
  switch (audio.status) {
    case 'recording':
      return { word: 'Recording', tone: 'danger', mark: 'dot' };
    case 'interrupted':
      return {
        word: `Interrupted · ${clockText(Math.max(durationOf(audio), savedMs))} saved`,
        tone: 'warning',
        mark: 'alert',
      };
    case 'uploading':
      return { word: 'Uploading', tone: null, mark: null };
    case 'stored':
      return { word: 'Not transcribed', tone: null, mark: null };
    case 'queued':
      return { word: 'Queued', tone: null, mark: null };
    case 'transcribing':
      return { word: 'Transcribing', tone: null, mark: null };
    case 'ready':
      return { word: 'Transcribed', tone: null, mark: null };
    case 'failed':
      return { word: 'Transcription failed', tone: 'danger', mark: 'alert' };
    case 'local':
      return { word: 'On this device only', tone: null, mark: null };
    default:
      return null;
  }
}
