import { TODOS_FEATURE } from '../records/index';
import { ADD_REMINDER_ROW, FLOATING_QUICK_ADD } from '../runtime/index';
import type { PageLoader, SectionLoader, SheetLoader, UiUnit } from '../runtime/index';
import { dueCount } from './page/todo-views';
import { openPageReminder, registerPageReminders, shownRecord } from './reminders/page-reminders';
import { hasOpenReminder } from './reminders/section-rows';

// The todos unit: the todos page with its sidebar entry, the todo's part of the item sheet (registered as the
// sheet `todo`) and its "Add reminder" row, the field of the shell's floating quick add on phones, and the
// Reminders section and "Add reminder…" of the pages that carry reminders of their own.

const taskSheetPart: SheetLoader = () => import('./sheet/TaskSheetPart.svelte');
const addReminderRow: SheetLoader = () => import('./reminders/AddReminderRow.svelte');
const floatingQuickAdd: SheetLoader = () =>
  import('./quick-add-field/FloatingQuickAddSheet.svelte');
const todosPage: PageLoader = () => import('./page/TodosPage.svelte');
const reminderSection: SectionLoader = () => import('./reminders/ReminderSection.svelte');
const REMINDER_PAGES = ['person', 'org', 'place', 'project'] as const;

export const todosUnit: UiUnit = {
  feature: TODOS_FEATURE,
  name: 'Todos',
  icon: 'check',
  sidebar: [
    {
      key: 'todos',
      label: 'Todos',
      icon: 'list-todo',
      href: '#/todos',
      order: 20,
      kbd: 'g t',
      badge: (state, today) => dueCount(state, today) || null,
    },
  ],
  register(registry) {
    registry.page('todos', todosPage);
    registry.sheet('todo', taskSheetPart);
    // The item sheet's Reminders facet ends with this row.
    registry.sheet(ADD_REMINDER_ROW, addReminderRow);
    // The floating quick add of phones shows this field.
    registry.sheet(FLOATING_QUICK_ADD, floatingQuickAdd);
    for (const type of REMINDER_PAGES) {
      registry.section(type, {
        key: 'reminders',
        order: 5,
        label: 'Reminders',
        load: reminderSection,
        when: hasOpenReminder,
      });
    }
    registerPageReminders(registry, { open: openPageReminder, current: shownRecord });
  },
};
