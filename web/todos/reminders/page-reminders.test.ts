import { describe, expect, it } from 'vitest';
import type { StoredRecord } from '../../records/index';
import { note, person, place } from '../../records/testing/fixtures';
import type { ActionProvider, CommandRecord } from '../../runtime/index';
import { registerPageReminders } from './page-reminders';

function registered(current: StoredRecord | undefined) {
  const actions = new Map<string, ActionProvider>();
  const commands: CommandRecord[] = [];
  const opened: string[] = [];
  registerPageReminders(
    {
      actions: (type, provider) => void actions.set(type, provider),
      command: (record) => void commands.push(record),
    },
    { open: (id) => opened.push(id), current: () => current },
  );
  return { actions, command: commands[0], opened };
}

describe('Add reminder… on record pages', () => {
  it('is a menu entry of person, organisation, place and project pages', () => {
    const { actions, opened } = registered(undefined);
    expect([...actions.keys()]).toEqual(['person', 'org', 'place', 'project']);
    const ana = person('ana', 'Ana');
    const [action] = actions.get('person')?.(ana, {}) ?? [];
    expect(action).toMatchObject({
      id: 'reminder.add',
      label: 'Add reminder…',
      kind: 'menu',
      icon: 'bell',
    });
    action?.run(ana, {});
    expect(opened).toEqual(['person:ana']);
  });

  it.each([
    ['a place page', place('home', 'Home'), true],
    ['a note page', note('n1', 'Notes'), false],
    ['no page', undefined, false],
  ])('is a command on %s: %s', (_, record, applies) => {
    const { command, opened } = registered(record);
    expect(command).toMatchObject({
      id: 'reminder.add',
      label: 'Add reminder…',
      group: 'Commands',
      keywords: 'remind reminder later',
    });
    expect(command?.when?.({})).toBe(applies);
    command?.run({});
    expect(opened).toEqual(applies && record ? [record.id] : []);
  });
});
