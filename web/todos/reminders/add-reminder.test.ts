import { describe, expect, it } from 'vitest';
import { person, project } from '../../records/testing/fixtures';
import {
  addReminderOptions,
  firstChoice,
  reminderEntry,
  stepChoice,
  takesPageReminders,
} from './add-reminder';

describe('the add-reminder list', () => {
  it.each([
    // Tuesday before 17:30: today's evening first; after it the list starts tomorrow.
    ['2026-10-20T17:29:00', ['Today 18:00', 'Tomorrow 09:00', 'Next Monday 09:00', 'Custom…'], 1],
    ['2026-10-20T17:30:00', ['Tomorrow 09:00', 'Next Monday 09:00', 'Custom…'], 0],
  ])('at %s offers %j with Tomorrow chosen', (now, labels, first) => {
    const options = addReminderOptions(now);
    expect(options.map((option) => option.label)).toEqual(labels);
    expect(firstChoice(options)).toBe(first);
    expect(options.at(-1)?.at).toBeUndefined();
  });

  it.each([
    [0, 1, 4, 1],
    [3, 1, 4, 0],
    [0, -1, 4, 3],
    [0, 1, 0, 0],
  ])('steps from %i by %i in %i options to %i', (index, delta, length, expected) => {
    expect(stepChoice(index, delta, length)).toBe(expected);
  });

  it.each([
    ['  Send the offer ', { at: '2026-10-21T09:00:00', label: 'Send the offer' }],
    ['   ', { at: '2026-10-21T09:00:00' }],
  ])('makes the entry for the label %j', (label, entry) => {
    expect(reminderEntry('2026-10-21T09:00:00', label)).toEqual(entry);
  });

  it('applies to people, organisations, places and projects only', () => {
    expect(takesPageReminders(person('ana', 'Ana'))).toBe(true);
    expect(takesPageReminders(project('roof', 'Roof'))).toBe(true);
    expect(takesPageReminders({ ...person('ana', 'Ana'), type: 'note', id: 'note:x' })).toBe(false);
    expect(takesPageReminders(undefined)).toBe(false);
  });
});
