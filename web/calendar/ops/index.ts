// The event operations. Importing this module registers them with the operation engine; the application loads it
// beside the engine's own module.

import './event-create';
import './event-edit';
import './time-ops';

export { BAD_EVENT_ID } from './event-create';
export { EVENT_NOT_FOUND, NEEDS_TITLE, OUTSIDE_EVENT } from './event-facets';
export { ONLY_ITEMS, TIME_IS_ALL } from './time-ops';
