import { TODOS_FEATURE } from '../records/index';
import type { SectionLoader, SheetLoader, UiUnit } from '../runtime/index';
import { hasOpenReminder } from './reminders/section-rows';

// The todos unit: the todo's part of the item sheet, registered as the sheet `todo`, and the Reminders section of
// the pages that carry reminders of their own.

const taskSheetPart: SheetLoader = () => import('./sheet/TaskSheetPart.svelte');
const reminderSection: SectionLoader = () => import('./reminders/ReminderSection.svelte');
const REMINDER_PAGES = ['person', 'org', 'place', 'project'] as const;

export const todosUnit: UiUnit = {
  feature: TODOS_FEATURE,
  name: 'Todos',
  icon: 'check',
  sidebar: [],
  register(registry) {
    registry.sheet('todo', taskSheetPart);
    for (const type of REMINDER_PAGES) {
      registry.section(type, {
        key: 'reminders',
        order: 5,
        label: 'Reminders',
        load: reminderSection,
        when: hasOpenReminder,
      });
    }
  },
};
