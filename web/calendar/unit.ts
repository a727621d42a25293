import { CALENDAR_FEATURE } from '../records/index';
import {
  router,
  type CommandRecord,
  type PageLoader,
  type SheetLoader,
  type UiUnit,
} from '../runtime/index';
import { CALENDAR_DROP_TARGETS } from './grid/drop-registrations';
import { planHash, type PlanView } from './model/period';

// The calendar unit: the plan page, the new-event sheet, the event's part of the item sheet, the sidebar entry, the commands that open a view at
// today, and the drop targets of the grid and the todo lane.

const planPage: PageLoader = () => import('./views/PlanPage.svelte');
const eventSheet: SheetLoader = () => import('./views/EventSheet.svelte');
const eventTimePart: SheetLoader = () => import('./views/EventTimePart.svelte');

const VIEW_COMMANDS: ReadonlyArray<readonly [PlanView, string, string]> = [
  ['day', 'Calendar › Day', '1'],
  ['week', 'Calendar › Week', '2'],
  ['month', 'Calendar › Month', '3'],
];

export function viewCommands(go: (hash: string) => void): CommandRecord[] {
  return VIEW_COMMANDS.map(([view, label, kbd]) => ({
    id: `go.calendar.${view}`,
    label,
    group: 'Go to',
    icon: 'calendar',
    kbd,
    keywords: 'calendar plan schedule view',
    run: (context) => {
      if (typeof context.today === 'string') go(planHash(view, context.today));
    },
  }));
}

export const calendarUnit: UiUnit = {
  feature: CALENDAR_FEATURE,
  name: 'Calendar',
  icon: 'calendar',
  sidebar: [
    {
      key: 'calendar',
      label: 'Calendar',
      icon: 'calendar',
      href: '#/calendar',
      order: 30,
      kbd: 'g c',
    },
  ],
  register(registry) {
    registry.page('plan', planPage);
    registry.sheet('event', eventSheet);
    // The item sheet shows an event's time through this part.
    registry.sheet('event-time', eventTimePart);
    for (const command of viewCommands((hash) => router.go(hash))) registry.command(command);
    for (const target of CALENDAR_DROP_TARGETS) registry.dropTarget(target);
  },
};
