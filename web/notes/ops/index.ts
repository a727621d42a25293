// The operations on pages, notes and folders. Importing this module registers them with the operation engine;
// the entry module's operation loader imports it beside the engine.

import './folder-ops';
import './page-create';
import './page-edit';
import './move-ops';
import './link-ops';
import './delete-op';
import './daily-meeting';

export { MAX_BODY, renameHeading } from './page-edit';
export { DAILY_NAMED_BY_DATE } from '../pages/messages';
