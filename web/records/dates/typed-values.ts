// Values typed into date and time properties. Operations turn a refusal into an `invalid` error on the property.

import { isValidDay } from './days';
import { parseDay } from './parse-day';

export const DATE_VALUE_MESSAGE = 'Enter a date like 23. 10. or fri';
export const TIME_VALUE_MESSAGE = 'Enter a time like 17:00';

export type TypedValue =
  { ok: true; value: string } | { ok: false; code: 'invalid'; field: string; message: string };

const TIME = /^(\d{2}):(\d{2})$/;

const refused = (field: string, message: string): TypedValue => ({
  ok: false,
  code: 'invalid',
  field,
  message,
});

/** A date property takes a valid day or anything `parseDay` reads, relative to today. */
export function readDateValue(key: string, text: string, today: string): TypedValue {
  if (isValidDay(text)) return { ok: true, value: text };
  const day = parseDay(text, today);
  return day === null ? refused(key, DATE_VALUE_MESSAGE) : { ok: true, value: day };
}

/** A time property takes exactly `HH:MM`, and only a time that exists on a clock. */
export function readTimeValue(key: string, text: string): TypedValue {
  const match = TIME.exec(text);
  if (!match || Number(match[1]) > 23 || Number(match[2]) > 59)
    return refused(key, TIME_VALUE_MESSAGE);
  return { ok: true, value: text };
}
