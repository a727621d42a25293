import { TODOS_FEATURE } from '../records/index';
import type { SheetLoader, UiUnit } from '../runtime/index';

// The todos unit: the todo's part of the item sheet, registered as the sheet `todo`.

const taskSheetPart: SheetLoader = () => import('./sheet/TaskSheetPart.svelte');

export const todosUnit: UiUnit = {
  feature: TODOS_FEATURE,
  name: 'Todos',
  icon: 'check',
  sidebar: [],
  register(registry) {
    registry.sheet('todo', taskSheetPart);
  },
};
