import type { SheetLoader } from '../../runtime/index';

// The item sheet is loaded when a todo, an event or an item first opens in the sheet column.
export const itemSheetLoader: SheetLoader = () => import('./ItemSheetPart.svelte');
