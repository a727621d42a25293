import type { StoredRecord } from '../../records/index';
import { addReminderPresets } from './choices';

// The add-reminder popover's list: the presets at `now` and "Custom…", with "Tomorrow 09:00" chosen at first.

export const CUSTOM = 'custom';
export const REMINDER_PAGE_TYPES = ['person', 'org', 'place', 'project'] as const;

export interface AddReminderOption {
  readonly key: string;
  readonly label: string;
  readonly date: string;
  /** The moment; none for "Custom…". */
  readonly at?: string;
}

export function addReminderOptions(now: string): AddReminderOption[] {
  return [
    ...addReminderPresets(now).map((preset) => ({
      key: preset.at,
      label: preset.label,
      date: preset.date,
      at: preset.at,
    })),
    { key: CUSTOM, label: 'Custom…', date: '' },
  ];
}

/** The option chosen when the popover opens. */
export function firstChoice(options: readonly AddReminderOption[]): number {
  return Math.max(
    0,
    options.findIndex((option) => option.label === 'Tomorrow 09:00'),
  );
}

/** Arrow keys move through the list and wrap at both ends. */
export const stepChoice = (index: number, delta: number, length: number): number =>
  length === 0 ? 0 : (((index + delta) % length) + length) % length;

/** The `reminder.add` entry: the moment and the label when one was written. */
export function reminderEntry(at: string, label: string): { at: string; label?: string } {
  const trimmed = label.trim();
  return trimmed ? { at, label: trimmed } : { at };
}

/** Whether the page action and command apply to the record. */
export const takesPageReminders = (record: StoredRecord | undefined): record is StoredRecord =>
  !!record && (REMINDER_PAGE_TYPES as readonly string[]).includes(record.type);
