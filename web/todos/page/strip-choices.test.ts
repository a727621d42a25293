import { describe, expect, it, vi } from 'vitest';
import type { MenuItem } from '../../runtime/index';
import { todoViews, type ScheduleCall } from '../model/index';
import { planPresets } from '../sheet/plan-presets';
import { NOW, TODAY, todo, todosWorkspace } from '../testing/workspace';
import { reminderButtonText, reminderMenu, repeatMenu, whenButtonText } from './strip-choices';

// Today is Tuesday 20 October 2026.
const [plain, planned, onPreset] = todoViews(
  todosWorkspace([
    todo('plain', 'No day', { task: { status: 'todo', done: null } }),
    todo('planned', 'Friday call', {
      task: { status: 'todo', done: null, day: '2026-10-23', repeat: 'weekly' },
      time: { start: '2026-10-23T14:00:00', end: '2026-10-23T14:30:00' },
      reminders: [{ offset: -15 }],
    }),
    todo('tomorrow', 'Tomorrow', { task: { status: 'todo', done: null, day: '2026-10-21' } }),
  ]),
);

const shown = (items: readonly MenuItem[]) =>
  items.map((item) => (item.checked ? `[${item.label}]` : item.label));

function runItem(items: readonly MenuItem[], label: string): void {
  const item = items.find((candidate) => candidate.label === label);
  if (!item?.run) throw new Error(`no item ${label}`);
  void item.run();
}

describe('the planning buttons of an expanded row', () => {
  it('names the day on the When button only when no preset holds it', () => {
    const presets = planPresets(TODAY);
    expect(
      [plain!, onPreset!, planned!].map((view) => whenButtonText(view, presets, TODAY)),
    ).toEqual(['When…', 'When…', 'Fri 14:00']);
  });

  it('shows when the reminder fires, counted from the day and time', () => {
    expect([plain!, planned!].map((view) => reminderButtonText(view, TODAY))).toEqual([
      'Reminder',
      'Fri 23. 10. 13:45',
    ]);
  });

  it('offers the choices that count from the day only to a todo with a day', () => {
    const none = vi.fn();
    expect(shown(reminderMenu(plain!, NOW, none, none))).toEqual(['Tomorrow 09:00', 'Custom…']);
    expect(shown(reminderMenu(planned!, NOW, none, none))).toEqual([
      'At start',
      '[15 min before]',
      '1 h before',
      'Evening before 18:00',
      'Tomorrow 09:00',
      'Custom…',
      'No reminder',
    ]);
  });

  it.each<[string, 'plain' | 'planned', string, ScheduleCall[]]>([
    [
      'a relative choice',
      'planned',
      '1 h before',
      [
        {
          op: 'todo.remind',
          args: { id: 'todo:planned', reminder: { offset: -60 } },
          quiet: false,
        },
      ],
    ],
    [
      'a moment of its own',
      'plain',
      'Tomorrow 09:00',
      [
        {
          op: 'todo.remind',
          args: { id: 'todo:plain', reminder: { at: '2026-10-21T09:00:00' } },
          quiet: false,
        },
      ],
    ],
    [
      'no reminder',
      'planned',
      'No reminder',
      [{ op: 'todo.remind', args: { id: 'todo:planned', reminder: null }, quiet: false }],
    ],
  ])('sets %s and leaves the rest of the plan alone', (_, which, label, calls) => {
    const apply = vi.fn();
    const custom = vi.fn();
    runItem(reminderMenu(which === 'plain' ? plain! : planned!, NOW, apply, custom), label);
    expect(apply).toHaveBeenCalledWith(calls);
    expect(custom).not.toHaveBeenCalled();
  });

  it('asks for a custom reminder instead of setting one', () => {
    const apply = vi.fn();
    const custom = vi.fn();
    runItem(reminderMenu(planned!, NOW, apply, custom), 'Custom…');
    expect(custom).toHaveBeenCalledOnce();
    expect(apply).not.toHaveBeenCalled();
  });

  it('checks the current repeat and sets or clears it as a property', () => {
    const apply = vi.fn();
    expect(shown(repeatMenu(planned!, apply))).toEqual([
      'Never',
      'Every day',
      '[Every week]',
      'Every month',
      'Every year',
    ]);
    expect(shown(repeatMenu(plain!, apply))[0]).toBe('[Never]');
    runItem(repeatMenu(planned!, apply), 'Never');
    runItem(repeatMenu(plain!, apply), 'Every month');
    expect(apply.mock.calls).toEqual([
      [[{ op: 'prop.set', args: { id: 'todo:planned', key: 'repeat', value: null }, quiet: true }]],
      [
        [
          {
            op: 'prop.set',
            args: { id: 'todo:plain', key: 'repeat', value: 'monthly' },
            quiet: true,
          },
        ],
      ],
    ]);
  });
});
