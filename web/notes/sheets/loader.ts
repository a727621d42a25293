import type { SheetLoader } from '../../runtime/index';

// The sheets the notes feature brings to the workspace, each loaded when it first opens: the item sheet (todos,
// events, items), the record sheet (records no feature has a sheet for) and the create sheet (kind `new`).
export const itemSheetLoader: SheetLoader = () => import('./ItemSheetPart.svelte');
export const recordSheetLoader: SheetLoader = () => import('./RecordSheetPart.svelte');
export const createSheetLoader: SheetLoader = () => import('./CreateSheetPart.svelte');
