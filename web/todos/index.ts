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
  loadParser as loadQuickParser,
  QuickAddField,
  QuickAddFieldState,
  type ChipView,
  type Dispatch,
  type FieldSettings,
  type QuickDefaults,
  type RemovedDefaults,
} from './quick-add-field/index';

// Todo rows for every list of todos (the todos page, the sections of project and place pages, the calendar's and
// the palette's lists), with the facts they show and the ports they act through.
export { default as TodoRow } from './rows/TodoRow.svelte';
export { CHECK_HOLD_MS, rowFacts } from './rows/row-facts';
export type { ContextChip, ReminderBell, RowFacts } from './rows/row-facts';
export { isExternalEvent, rowMenu } from './rows/row-menu';
export { rowListKeys, type RowKeyActions } from './rows/row-keys';
export { swipeRows, type SwipeRowsOptions } from './rows/swipe-rows';
export { snoozeMenu } from './page/page-menus';
export { documentTodoPorts, type TodoPorts } from './views/ports';
export { relatedTodos, relatesTo } from './section/related-todos';
export { planCalls, planPresets, type PlanPreset } from './sheet/plan-presets';
export { taskPart, todoIdOf, type TaskPart, type TaskRunner } from './sheet/task-part';

/** The When picker (`openWhenPicker`): a todo's day, time, reminder and repeat, anchored at what opened it. */
export const whenPicker = () => import('./when/when-host');
export type { WhenPickerRequest } from './when/when-host';
export type { WhenMode, WhenValue } from './when/when-value';

/** The Todos section of project and place pages, loaded when a page first shows it. */
export const todosSection = () => import('./section/TodosSection.svelte');
/** The todo's part of the item sheet (props: `id`, the sheet's `run`, and optionally `when` and `properties`
 *  snippets), loaded when an item sheet first shows a task. */
export const todoTaskPart = () => import('./sheet/TodoTaskPart.svelte');

// The todos unit of the boot: it registers the sheet `todo`, which the item sheet shows as its task part.
export { todosUnit } from './unit';
