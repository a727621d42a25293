// Typed times: *17:00*, *9.30*, *9h*.

const CLOCK = /^(\d{1,2})[:.](\d{2})$/;
const HOUR = /^(\d{1,2})h$/;

const pad = (value: number): string => String(value).padStart(2, '0');

/** `HH:MM` for a typed time, or null; hours above 23 and minutes above 59 are not times. */
export function parseTime(text: string): string | null {
  const word = text.trim();
  const clock = CLOCK.exec(word);
  const hour = clock ? null : HOUR.exec(word);
  const hours = Number((clock ?? hour)?.[1] ?? NaN);
  const minutes = clock ? Number(clock[2]) : 0;
  if (!Number.isInteger(hours) || hours > 23 || minutes > 59) return null;
  return `${pad(hours)}:${pad(minutes)}`;
}
