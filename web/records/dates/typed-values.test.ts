import { describe, expect, it } from 'vitest';
import { readDateValue, readTimeValue } from './typed-values';

const today = '2026-03-05';

describe('date property values', () => {
  it.each([
    ['2026-03-05', '2026-03-05'],
    ['2030-12-31', '2030-12-31'],
    ['fri', '2026-03-06'],
    ['23. 10.', '2026-10-23'],
    [' jutri ', '2026-03-06'],
  ])('%j is stored as %s', (text, value) =>
    expect(readDateValue('due', text, today)).toEqual({ ok: true, value }),
  );

  it.each(['someday', '2026-02-30', '', '31. 2.', 'constructor'])('%j is refused', (text) =>
    expect(readDateValue('due', text, today)).toEqual({
      ok: false,
      code: 'invalid',
      field: 'due',
      message: 'Enter a date like 23. 10. or fri',
    }),
  );
});

describe('time property values', () => {
  it.each(['17:00', '00:00', '23:59'])('%j is stored', (text) =>
    expect(readTimeValue('start', text)).toEqual({ ok: true, value: text }),
  );

  it.each(['9:00', '17.00', '9h', ' 17:00', '24:00', '12:60', ''])('%j is refused', (text) =>
    expect(readTimeValue('start', text)).toEqual({
      ok: false,
      code: 'invalid',
      field: 'start',
      message: 'Enter a time like 17:00',
    }),
  );
});
