// The quick-add field: one line that becomes a todo (or a note), with what it understood shown as chips.

export { default as QuickAddField } from './QuickAddField.svelte';
export { QuickAddField as QuickAddFieldState } from './quick-add-field.svelte';
export { loadParser } from './quick-add-field.svelte';
export type { Dispatch, FieldSettings } from './quick-add-field.svelte';
export { chipRow } from './chip-row';
export type { ChipView, QuickDefaults, RemovedDefaults } from './chip-row';
