// Todos: the todo model (views of items with a task, statuses, contexts, manual order, repeats and reminders that
// follow a plan) for every subsystem that shows or plans todos. The operations are a module of their own
// (`./ops/index`), loaded beside the operation engine; quick add (`./quick-add/index`) is loaded by the field
// that uses it.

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
