import type { StoredRecord, WorkspaceState } from '../../records/index';
import {
  resolveObject,
  router,
  type CommandRecord,
  type ObjectContext,
  type UiRegistration,
} from '../../runtime/index';
import { documentTodoPorts } from '../views/ports';
import { REMINDER_PAGE_TYPES, takesPageReminders } from './add-reminder';

// "Add reminder…" on person, organisation, place and project pages: an entry of the page's menu and a command for
// the page being shown. Both open the add-reminder popover under the page's "More" button.

export interface PageReminderPorts {
  /** Opens the popover for the record. */
  readonly open: (id: string) => unknown;
  /** The record of the page being shown, if any. */
  readonly current: (context: ObjectContext) => StoredRecord | undefined;
}

export const ADD_REMINDER = 'reminder.add';
export const ADD_REMINDER_LABEL = 'Add reminder…';

export function addReminderCommand(ports: PageReminderPorts): CommandRecord {
  return {
    id: ADD_REMINDER,
    label: ADD_REMINDER_LABEL,
    group: 'Commands',
    icon: 'bell',
    keywords: 'remind reminder later',
    when: (context) => takesPageReminders(ports.current(context)),
    run: (context) => {
      const record = ports.current(context);
      if (takesPageReminders(record)) return ports.open(record.id);
      return undefined;
    },
  };
}

export function registerPageReminders(
  registry: Pick<UiRegistration, 'actions' | 'command'>,
  ports: PageReminderPorts,
): void {
  for (const type of REMINDER_PAGE_TYPES) {
    registry.actions(type, () => [
      {
        id: ADD_REMINDER,
        label: ADD_REMINDER_LABEL,
        kind: 'menu',
        icon: 'bell',
        run: (record) => ports.open(record.id),
      },
    ]);
  }
  registry.command(addReminderCommand(ports));
}

/** The record that the router's current object route shows. */
export function shownRecord(context: ObjectContext): StoredRecord | undefined {
  const state = context.state as WorkspaceState | undefined;
  const route = router.loc.route;
  return state && route.kind === 'object' ? resolveObject(state, route) : undefined;
}

/** Opens the popover with the document's services, loading the popover on first use (the ports are loaded with
 * the todos feature anyway). */
export async function openPageReminder(id: string): Promise<void> {
  const { openAddReminder, pageMoreButton } = await import('./add-reminder-host');
  openAddReminder({ id, ports: documentTodoPorts(), anchor: pageMoreButton(document) });
}
