// Which container the platform records in, and which container stored bytes hold.

/** WebKit records AAC in MP4; Chromium and Firefox record Opus in WebM. */
const PREFERRED_TYPES = ['audio/webm;codecs=opus', 'audio/mp4'] as const;

/** The first preferred type the platform supports, else empty (the platform chooses). */
export function chooseRecorderType(isSupported: (type: string) => boolean): string {
  return PREFERRED_TYPES.find((type) => isSupported(type)) ?? '';
}

/** The container part of a type (before any parameters), lower-cased; `fallback` when empty. */
export function containerOf(type: string, fallback: string): string {
  const container = (type.split(';')[0] ?? '').trim().toLowerCase();
  return container || fallback;
}

const at = (bytes: Uint8Array, offset: number, text: string): boolean =>
  [...text].every((char, i) => bytes[offset + i] === char.charCodeAt(0));

/** The container type that the first bytes announce, or null. */
export function sniffContainer(bytes: Uint8Array): string | null {
  if (bytes[0] === 0x1a && bytes[1] === 0x45 && bytes[2] === 0xdf && bytes[3] === 0xa3)
    return 'audio/webm';
  if (at(bytes, 4, 'ftyp')) return 'audio/mp4';
  if (at(bytes, 0, 'OggS')) return 'audio/ogg';
  if (at(bytes, 0, 'RIFF') && at(bytes, 8, 'WAVE')) return 'audio/wav';
  return null;
}
