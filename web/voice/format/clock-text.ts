// Durations as the voice screens show them: minutes:seconds, or hours:minutes:seconds from one hour on.

const pad = (value: number): string => String(value).padStart(2, '0');

/** 0:07, 12:30, 1:02:03 — seconds floored; negative or broken input reads as 0:00. */
export function clockText(ms: number): string {
  const total = Number.isFinite(ms) && ms > 0 ? Math.floor(ms / 1000) : 0;
  const hours = Math.floor(total / 3600);
  const minutes = Math.floor((total % 3600) / 60);
  const seconds = total % 60;
  return hours > 0
    ? `${String(hours)}:${pad(minutes)}:${pad(seconds)}`
    : `${String(minutes)}:${pad(seconds)}`;
}

/** One comment of a recording's body: "[0:07] the text", with whitespace runs made single spaces. */
export function commentLine(ms: number, text: string): string {
  return `[${clockText(ms)}] ${text.replace(/\s+/g, ' ').trim()}`;
}
