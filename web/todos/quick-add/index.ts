// Quick add: one typed line read as a todo (or a note) with its day, time, duration, reminder, deadline, repeat rule,
// context and people. Loaded lazily by the quick-add field.

export { parseQuick } from './parse-quick';
export type { QuickOptions } from './parse-quick';
export { acceptSuggestion, unparse } from './edit-text';
export type {
  ChipKind,
  QuickChip,
  QuickKind,
  QuickParse,
  QuickReminder,
  QuickSuggestion,
  RepeatRule,
} from './types';
