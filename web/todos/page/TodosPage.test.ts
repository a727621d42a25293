// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { startKeys } from '../../runtime/index';
import { fakePagePorts } from '../testing/page-ports';
import { GARDEN, todo, todosWorkspace } from '../testing/workspace';
import TodosPage from './TodosPage.svelte';

afterEach(() => cleanup());

// Today is Tuesday 20 October 2026.
const state = todosWorkspace([
  todo('late', 'Overdue chore', { task: { status: 'todo', done: null, day: '2026-10-18' } }),
  todo('now', 'Today chore', {
    task: { status: 'doing', done: null, day: '2026-10-20' },
    links: { project: GARDEN },
  }),
  todo('free', 'Whenever', { task: { status: 'todo', done: null } }),
  todo('fin', 'Finished', { task: { status: 'done', done: '2026-10-19T09:00:00' } }),
]);

function setUp(params: Record<string, string>, query = '', prefs: Record<string, unknown> = {}) {
  const { ports, stored } = fakePagePorts(state, prefs);
  render(TodosPage, { props: { params, query: new URLSearchParams(query), ports } });
  return { ports, stored };
}

const groupNames = () =>
  screen.queryAllByRole('region').map((group) => group.getAttribute('aria-label'));

describe('the todos page', { timeout: 20000 }, () => {
  it('lists the views with their counts, Today in the warning colour when something is overdue', () => {
    setUp({ view: 'all' });
    const views = screen.getByRole('navigation', { name: 'Todo views' });
    const today = within(views).getByRole('link', { name: /Today/ });
    expect(today.textContent?.replace(/\s+/g, ' ').trim()).toBe('Today 2');
    expect(today.querySelector('.count.warning')).not.toBeNull();
    expect(within(views).getByRole('link', { name: /All/ }).getAttribute('aria-current')).toBe(
      'page',
    );
    expect(within(views).getByRole('link', { name: 'Garden' }).getAttribute('href')).toBe(
      '#/todos/p/garden',
    );
  });

  it('groups the Today view by day with the date in its title', () => {
    setUp({ view: 'today' });
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Today · Tue 20. 10.');
    expect(groupNames()).toEqual(['Overdue', 'Today']);
    expect(screen.getByRole('textbox', { name: 'Add a todo for today…' })).toBeTruthy();
  });

  it('takes the grouping from the address and hides the status chips when grouped by status', () => {
    setUp({ view: 'all' }, 'g=status');
    expect(groupNames()).toEqual(['Doing', 'To do']);
    expect(screen.queryByText('Doing', { selector: '.chip' })).toBeNull();
  });

  it('offers groupings and sorts in one menu, storing the grouping for the view', async () => {
    const { ports, stored } = setUp({ view: 'upcoming' });
    await fireEvent.click(screen.getByRole('button', { name: 'Group: Day' }));
    const items = ports.openMenu.mock.calls[0]?.[1] ?? [];
    expect(items.map((item) => (item.checked ? `[${item.label}]` : item.label))).toEqual([
      'Group',
      'Project',
      '[Day]',
      'Status',
      'None',
      'Sort',
      '[Manual]',
      'When',
      'Deadline',
      'Created',
      'Title',
    ]);
    items.find((item) => item.label === 'Status')?.run?.();
    items.find((item) => item.label === 'Title')?.run?.();
    expect(ports.setQuery.mock.calls).toEqual([[{ g: 'status' }], [{ s: 'title' }]]);
    expect(stored.get('todos.group')).toEqual({ upcoming: 'status' });
  });

  it('collapses and opens a group', async () => {
    setUp({ view: 'all' }, 'g=none');
    const rows = () => document.querySelectorAll('[data-todo]').length;
    const toggle = screen.getByRole('button', { name: /All/ });
    expect(rows()).toBe(3);
    await fireEvent.click(toggle);
    expect([toggle.getAttribute('aria-expanded'), rows()]).toEqual(['false', 0]);
    await fireEvent.click(toggle);
    expect(rows()).toBe(3);
  });

  it('falls back to all todos with a notice for a project that does not exist', () => {
    setUp({ view: 'project', slug: 'moon' });
    expect(screen.getByRole('status').textContent).toBe(
      "There's no project ‘moon’. Showing all todos.",
    );
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('All');
  });

  it('says so when a view is empty, and the Done view has no quick add', () => {
    setUp({ view: 'upcoming' });
    expect(screen.getByText(/Nothing planned ahead\./)).toBeTruthy();
    cleanup();
    setUp({ view: 'done' });
    expect(groupNames()).toEqual(['Yesterday']);
    expect(screen.queryByRole('textbox')).toBeNull();
    expect(screen.queryByRole('button', { name: /^Group:/ })).toBeNull();
  });
});

describe('the todos list at work', { timeout: 20000 }, () => {
  it('narrows by the address filter, shows what it does not know, and says when nothing matches', async () => {
    const { ports } = setUp({ view: 'all' }, 'g=none&f=status:doing;colour:red');
    expect(
      [...document.querySelectorAll('[data-todo]')].map((row) => row.getAttribute('data-todo')),
    ).toEqual(['todo:now']);
    expect(screen.getByText('unknown: colour:red')).toBeTruthy();
    cleanup();
    const second = setUp({ view: 'all' }, 'f=status:waiting');
    expect(screen.getByText(/No todos match these filters\./)).toBeTruthy();
    await fireEvent.click(screen.getByRole('button', { name: 'Clear filters' }));
    expect(second.ports.setQuery).toHaveBeenCalledWith({ f: null });
    expect(ports.setQuery).not.toHaveBeenCalled();
  });

  it('selects with the modifier and completes a selection in one step', async () => {
    const { ports } = setUp({ view: 'all' }, 'g=none');
    const text = (name: string) => screen.getByText(name);
    await fireEvent.click(text('Whenever'), { ctrlKey: true });
    const bar = screen.getByRole('region', { name: 'Selection' });
    expect(bar.textContent).toContain('1 selected');
    await fireEvent.click(text('Overdue chore'), { ctrlKey: true });
    expect(bar.textContent).toContain('2 selected');
    await fireEvent.click(within(bar).getByRole('button', { name: 'Done' }));
    expect(ports.dispatchMany).toHaveBeenCalledWith(
      [
        { op: 'todo.toggle', args: { id: 'todo:free', at: '2026-10-20T10:00:00' } },
        { op: 'todo.toggle', args: { id: 'todo:late', at: '2026-10-20T10:00:00' } },
      ],
      'Done · 2 todos',
    );
  });

  it('expands a clicked row and saves its new title quietly when it closes', async () => {
    const { ports } = setUp({ view: 'all' }, 'g=none');
    await fireEvent.click(screen.getByText('Whenever'));
    const title = screen.getByRole('textbox', { name: 'Title' });
    await fireEvent.input(title, { target: { value: 'Whenever you like' } });
    await fireEvent.keyDown(title, { key: 'Enter' });
    expect(ports.dispatch).toHaveBeenCalledWith(
      'todo.edit',
      { id: 'todo:free', text: 'Whenever you like' },
      { quiet: true },
    );
    expect(screen.queryByRole('textbox', { name: 'Title' })).toBeNull();
  });

  it('opens the When picker on the focused row with w', async () => {
    const stop = startKeys();
    try {
      const { ports } = setUp({ view: 'all' }, 'g=none');
      const row = document.querySelector<HTMLElement>('[data-todo="todo:free"]')!;
      row.focus();
      await fireEvent.keyDown(row, { key: 'w' });
      expect(ports.openWhen).toHaveBeenCalledWith('todo:free', row);
    } finally {
      stop();
    }
  });

  it('plans from the expanded row: When, a reminder choice, a custom reminder and a repeat', async () => {
    const { ports } = setUp({ view: 'all' }, 'g=none');
    await fireEvent.click(screen.getByText('Whenever'));
    const strip = screen.getByRole('group', { name: 'Plan and file' });
    const when = within(strip).getByRole('button', { name: 'When…' });
    await fireEvent.click(when);
    expect(ports.openWhen).toHaveBeenLastCalledWith('todo:free', when);

    const reminder = within(strip).getByRole('button', { name: 'Reminder' });
    await fireEvent.click(reminder);
    const choices = ports.openMenu.mock.lastCall?.[1] ?? [];
    expect(choices.map((item) => item.label)).toEqual(['Tomorrow 09:00', 'Custom…']);
    choices[0]?.run?.();
    await vi.waitFor(() =>
      expect(ports.dispatch).toHaveBeenCalledWith(
        'todo.remind',
        { id: 'todo:free', reminder: { at: '2026-10-21T09:00:00' } },
        {},
      ),
    );
    choices[1]?.run?.();
    expect(ports.openWhen).toHaveBeenLastCalledWith('todo:free', reminder, 'reminder');

    await fireEvent.click(within(strip).getByRole('button', { name: 'Repeat' }));
    const repeats = ports.openMenu.mock.lastCall?.[1] ?? [];
    repeats.find((item) => item.label === 'Every week')?.run?.();
    await vi.waitFor(() =>
      expect(ports.dispatch).toHaveBeenCalledWith(
        'prop.set',
        { id: 'todo:free', key: 'repeat', value: 'weekly' },
        { quiet: true },
      ),
    );
  });

  it('keeps the stored layout and collapsed groups, and the Done view is always a list', async () => {
    setUp({ view: 'all' }, '', { 'todos.layout': { all: 'board' } });
    expect(groupNames()).toEqual(['To do', 'Doing', 'Waiting', 'Done']);
    cleanup();
    setUp({ view: 'all' }, 'g=none', { collapsed: { 'todos.all.all': true } });
    expect(screen.getByRole('button', { name: /All/, expanded: false })).toBeTruthy();
    cleanup();
    setUp({ view: 'done' }, '', { 'todos.layout': { done: 'board' } });
    expect(screen.getByTitle('Done is a list')).toBeTruthy();
    expect(groupNames()).toEqual(['Yesterday']);
  });
});
