import { describe, expect, it, vi } from 'vitest';
import type { CommandRecord, SidebarEntry } from '../registry/types';
import {
  actionsMenuItems,
  appEntries,
  placeEntries,
  registryEntries,
  workspaceCommands,
  type ActionsMenuPorts,
} from './workspace-commands';

function ports(overrides: Partial<ActionsMenuPorts> = {}): ActionsMenuPorts {
  return {
    sidebarVisible: () => true,
    focus: () => false,
    hasSettings: () => true,
    chooseMode: vi.fn(),
    toggleSidebar: vi.fn(),
    toggleFocus: vi.fn(),
    openGuide: vi.fn(),
    openSettings: vi.fn(),
    rootCommands: () => [
      { id: 'backup', label: 'Back up', icon: 'download', run: vi.fn() },
      { id: 'import', label: 'Restore backup', icon: 'upload', run: vi.fn() },
      { id: 'lock', label: 'Lock', icon: 'lock', hint: 'Ctrl/⌘ Shift L', run: vi.fn() },
      { id: 'theme', label: 'Switch colour theme', icon: 'moon', run: vi.fn() },
    ],
    ...overrides,
  };
}

describe('the workspace’s palette commands', () => {
  it('lists the views, the sidebar, focus mode, the guide and settings in order', () => {
    const commands = workspaceCommands(ports());
    expect(commands.map((command) => command.label)).toEqual([
      'Show bookmarks',
      'Show recent recordings',
      'Show archive',
      'Show Trash',
      'Show folders',
      'Hide recordings',
      'Enter focus mode',
      'Keyboard shortcuts',
      'Settings',
    ]);
    expect(new Set(commands.map((command) => command.group))).toEqual(new Set(['Commands']));
  });

  it('follows the layout and leaves settings out without a settings screen', () => {
    const labels = workspaceCommands(
      ports({ sidebarVisible: () => false, focus: () => true, hasSettings: () => false }),
    ).map((command) => command.label);
    expect(labels).toContain('Show recordings');
    expect(labels).toContain('Exit focus mode');
    expect(labels).not.toContain('Settings');
  });

  it('shows a view by its mode', () => {
    const given = ports();
    workspaceCommands(given)
      .find((command) => command.key === 'trash')
      ?.run?.();
    expect(given.chooseMode).toHaveBeenCalledWith('trash');
  });

  it('keys the root’s commands "app:" and their id, keeping their hints', () => {
    const entries = appEntries(ports().rootCommands());
    expect(entries.map((entry) => [entry.key, entry.hint])).toEqual([
      ['app:backup', undefined],
      ['app:import', undefined],
      ['app:lock', 'Ctrl/⌘ Shift L'],
      ['app:theme', undefined],
    ]);
  });
});

describe('what the features registered', () => {
  const run = vi.fn();
  const COMMANDS: CommandRecord[] = [
    { id: 'voice.record', label: 'Record…', kbd: 'mod+shift+r', run },
    { id: 'create.voice-memo', label: 'Record voice memo', run },
    { id: 'go.calendar.week', label: 'Calendar › Week', group: 'Go to', kbd: '2', run },
    { id: 'hidden', label: 'Only on Sundays', when: () => false, run },
    {
      id: 'broken',
      label: 'Broken',
      when: () => {
        throw new Error('no');
      },
      run,
    },
  ];

  it('lists the commands that apply, without labels already listed, with their keys as hints', () => {
    const listed = [{ key: 'record', label: 'Record voice memo', icon: 'mic', group: 'Commands' }];
    const entries = registryEntries(COMMANDS, { today: '2026-10-20' }, listed, false);
    expect(entries.map((entry) => [entry.key, entry.group, entry.hint])).toEqual([
      ['voice.record', 'Commands', 'Ctrl ⇧ R'],
      ['go.calendar.week', 'Go to', '2'],
    ]);
    entries[1]?.run?.();
    expect(run).toHaveBeenCalledWith({ today: '2026-10-20' });
  });

  it('offers the places with a key sequence and without one under "Go to"', () => {
    const places: SidebarEntry[] = [
      { key: 'todos', label: 'Todos', icon: 'check', href: '#/todos', order: 20, kbd: 'g t' },
      { key: 'quiet', label: 'Quiet', href: '#/quiet', order: 40 },
    ];
    expect(placeEntries(places, true)).toEqual([
      {
        key: 'go:todos',
        label: 'Go to Todos',
        icon: 'check',
        group: 'Go to',
        href: '#/todos',
        hint: 'G T',
      },
      { key: 'go:quiet', label: 'Go to Quiet', icon: 'arrow', group: 'Go to', href: '#/quiet' },
    ]);
  });
});

describe('the workspace actions menu', () => {
  const RECORDING = [
    { id: 'record', label: 'Record voice memo', kbd: 'mod+n', run: vi.fn() },
    { id: 'meeting', label: 'Record meeting…', run: vi.fn() },
  ];

  it('has the recording entries, a separator, the workspace’s entries, then Back up and Lock', () => {
    const items = actionsMenuItems(RECORDING, ports());
    expect(items.map((item) => (item.separator ? '—' : item.label))).toEqual([
      'Record voice memo',
      'Record meeting…',
      '—',
      'Hide recordings',
      'Enter focus mode',
      'Keyboard shortcuts',
      'Settings',
      'Back up',
      'Lock',
    ]);
    expect(items.find((item) => item.id === 'help')?.kbd).toBe('f1');
  });

  it('leaves out settings and the lock when the workspace and root have none', () => {
    const items = actionsMenuItems(
      [],
      ports({
        hasSettings: () => false,
        rootCommands: () => [{ id: 'backup', label: 'Back up', icon: 'download', run: vi.fn() }],
      }),
    );
    expect(items.map((item) => item.label)).toEqual([
      'Hide recordings',
      'Enter focus mode',
      'Keyboard shortcuts',
      'Back up',
    ]);
  });
});
