// Todos: the todo model (views of items with a task, statuses, contexts, manual order, repeats, reminders that
// follow a plan, calendar entries) for every subsystem that shows or plans todos, and the quick-add field. The
// operations are a module of their own (`./ops/index`), loaded beside the operation engine; the quick-add parser
// (`./quick-add/index`) is loaded by the field that uses it.

export * from './model/index';
export type {
  ChipKind,
  QuickChip,
  QuickKind,
  QuickParse,
  QuickReminder,
  QuickSuggestion,
  RepeatRule,
} from './quick-add/index';

// The quick-add field, for every page that lets the user type a todo.
export {
  chipRow,
  QuickAddField,
  QuickAddFieldState,
  type ChipView,
  type Dispatch,
  type FieldSettings,
  type QuickDefaults,
  type RemovedDefaults,
} from './quick-add-field/index';
