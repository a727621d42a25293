import { describe, expect, it } from 'vitest';
import { UiRegistry } from '../../runtime/index';
import { calendarUnit } from '../unit';
import { CALENDAR_DROP_TARGETS } from './drop-registrations';
import type { DraggedEntry } from './drop-rules';

const event: DraggedEntry = {
  kind: 'event',
  id: 'event:e1',
  title: 'Dentist',
  own: true,
  allDay: false,
  day: '2026-03-05',
  start: 600,
  duration: 60,
};

describe('the calendar drop targets', () => {
  it('are registered under their fixed names when the calendar loads', () => {
    const registry = new UiRegistry();
    calendarUnit.register(registry);
    expect([...registry.dropTargets.keys()]).toEqual([
      'calendar.slot',
      'calendar.allday',
      'calendar.month',
      'calendar.list',
    ]);
  });

  it.each([
    [
      'calendar.month',
      { target: 'calendar.month', day: '2026-03-06' },
      'Move events in Week or Day',
    ],
    ['calendar.list', { target: 'calendar.list' }, 'Only todos can lose their date'],
  ] as const)('%s refuses an event with its own text', (name, place, message) => {
    const target = CALENDAR_DROP_TARGETS.find((candidate) => candidate.id === name);
    expect(target?.accepts).toEqual(['todo']);
    expect(target?.refusal).toBe(message);
    expect(target?.drop(event, place, '2026-03-05')).toEqual({ kind: 'refused', message });
  });

  it('labels a slot with the day and the time range the block would take', () => {
    const slot = CALENDAR_DROP_TARGETS[0];
    expect(slot?.label(event, { target: 'calendar.slot', day: '2026-03-06', pointer: 840 })).toBe(
      'Fri 6. 3. · 14:00–15:00',
    );
  });
});
