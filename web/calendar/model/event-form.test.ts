import { describe, expect, it } from 'vitest';
import { formDefaults, formFields, typedTime, withStart } from './event-form';

const TODAY = '2026-03-05';

describe('the new-event form', () => {
  it.each([
    ['9', null],
    ['9h', '09:00'],
    ['9:30', '09:30'],
    ['09.30', '09:30'],
    ['23:59', '23:59'],
    ['24:00', null],
    ['12:60', null],
    ['noon', null],
  ])('reads the typed time %j as %j', (text, time) => {
    expect(typedTime(text)).toBe(time);
  });

  it.each([
    [{}, '2026-03-05T10:20:00', { day: TODAY, start: '11:00', end: '12:00', allDay: false }],
    [{}, '2026-03-05T22:40:00', { day: TODAY, start: '22:00', end: '23:00' }],
    [
      { date: '2026-03-09' },
      '2026-03-05T10:20:00',
      { day: '2026-03-09', start: '09:00', end: '10:00' },
    ],
    [
      { date: '2026-02-30', time: '23:30' },
      '2026-03-05T10:20:00',
      { day: TODAY, start: '23:30', end: '23:30' },
    ],
    [
      { time: '14:15', end: '15:00', title: 'Dentist', allDay: '1' },
      '2026-03-05T10:20:00',
      { start: '14:15', end: '15:00', title: 'Dentist', allDay: true },
    ],
  ])('defaults %j at %s', (args, now, expected) => {
    expect(formDefaults(args, TODAY, now)).toMatchObject(expected);
  });

  it('keeps the duration when the start changes, within the day', () => {
    const form = formDefaults({ time: '10:00', end: '11:30' }, TODAY, '2026-03-05T08:00:00');
    expect(withStart(form, '13:00')).toMatchObject({ start: '13:00', end: '14:30' });
    expect(withStart(form, '23:00')).toMatchObject({ start: '23:00', end: '23:59' });
  });

  it('ends an event from 23:30 to 00:30 on the next day', () => {
    const form = {
      title: ' Night ',
      day: TODAY,
      allDay: false,
      start: '23:30',
      end: '00:30',
      location: ' ',
    };
    expect(formFields(form)).toEqual({
      title: 'Night',
      start: `${TODAY}T23:30`,
      end: '2026-03-06T00:30',
      allDay: false,
    });
    expect(formFields({ ...form, allDay: true, location: 'Home' })).toEqual({
      title: 'Night',
      location: 'Home',
      start: TODAY,
      end: '2026-03-06',
      allDay: true,
    });
  });
});
