// The todo operations. Importing this module registers them with the operation engine; the application loads it
// beside the engine's own module.

import './add';
import './edit';
import './toggle';
import './status';
import './move';
import './task-set';
import './task-clear';
import './plan';
import './snooze';
// The reminder operations (`todo.remind`, `reminder.*`) load with the todo operations.
import '../reminders/ops';

export { TODO_NOT_FOUND } from './todo-item';
