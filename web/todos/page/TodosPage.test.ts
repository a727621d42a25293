// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/svelte';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { OpError } from '../../records/index';
import { project } from '../../records/testing/fixtures';
import { NO_QUICK_ADD_OFFER, quickAddOffers, startKeys } from '../../runtime/index';
import { loadParser } from '../quick-add-field/index';
import { fakePagePorts } from '../testing/page-ports';
import { GARDEN, todo, todosWorkspace } from '../testing/workspace';
import TodosPage from './TodosPage.svelte';

// The quick-add field loads its parser when it mounts; loading it first keeps that load from outliving a test.
beforeAll(() => loadParser());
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

describe('the floating quick add of a phone', { timeout: 20000 }, () => {
  it.each([
    [{ view: 'today' }, { defaults: { day: '2026-10-20' }, placeholder: 'Add a todo for today…' }],
    [
      { view: 'upcoming' },
      { defaults: { day: '2026-10-21' }, placeholder: 'Add a todo for tomorrow…' },
    ],
    [
      { view: 'project', slug: 'garden' },
      { defaults: { context: GARDEN }, placeholder: 'Add a todo to Garden…' },
    ],
    [{ view: 'all' }, { defaults: {}, placeholder: 'Add a todo…' }],
    [{ view: 'done' }, NO_QUICK_ADD_OFFER],
  ])('is offered what the view %o adds to, until the page leaves', (params, offer) => {
    setUp(params);
    expect(quickAddOffers.current).toEqual(offer);
    cleanup();
    expect(quickAddOffers.current).toEqual(NO_QUICK_ADD_OFFER);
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

describe('projects from the pane and the heading', { timeout: 20000 }, () => {
  const made = (slug: string, title: string) => ({
    txId: 'tx-0000000002',
    op: 'page.create',
    actor: { who: 'tamsel' },
    at: '2026-10-20T10:00:00',
    changes: [
      {
        kind: 'rec' as const,
        id: `project:${slug}`,
        before: null,
        after: { id: `project:${slug}`, type: 'project', slug, title, aliases: [], archived: null },
      },
    ],
    undoable: true,
    activity: [],
  });

  it('creates a project from the pane and opens its todos with quick add focused', async () => {
    const { ports } = fakePagePorts(state);
    const page = render(TodosPage, {
      props: { params: { view: 'all' }, query: new URLSearchParams(), ports },
    });
    // The made project stands in as Books, which the workspace has, so its view can show.
    ports.dispatch.mockResolvedValueOnce(made('books', 'Books'));
    await fireEvent.click(screen.getByRole('button', { name: 'New project' }));
    const field = screen.getByRole('textbox', { name: 'Project name' });
    expect(document.activeElement).toBe(field);
    await fireEvent.input(field, { target: { value: ' Roof ' } });
    await fireEvent.keyDown(field, { key: 'Enter' });
    await vi.waitFor(() => expect(ports.go).toHaveBeenCalledWith('#/todos/p/books'));
    expect(ports.dispatch.mock.calls[0]?.slice(0, 2)).toEqual([
      'page.create',
      { type: 'project', title: 'Roof', props: { color: expect.any(String) } },
    ]);
    expect(screen.queryByRole('textbox', { name: 'Project name' })).toBeNull();
    await page.rerender({ params: { view: 'project', slug: 'books' } });
    await vi.waitFor(() =>
      expect(document.activeElement).toBe(
        screen.getByRole('textbox', { name: 'Add a todo to Books…' }),
      ),
    );
  });

  it('keeps the name and shows the refusal under the field, or its own text without one', async () => {
    const { ports } = setUp({ view: 'all' });
    ports.dispatch.mockImplementationOnce((_op, _args, options) => {
      options?.onError?.(new OpError('duplicate-title', 'A project called Garden exists'));
      return Promise.resolve(null);
    });
    ports.dispatch.mockResolvedValueOnce(null);
    await fireEvent.click(screen.getByRole('button', { name: 'New project' }));
    const field = screen.getByRole<HTMLInputElement>('textbox', { name: 'Project name' });
    await fireEvent.input(field, { target: { value: 'Garden' } });
    await fireEvent.keyDown(field, { key: 'Enter' });
    expect((await screen.findByRole('alert')).textContent).toBe('A project called Garden exists');
    expect(field.value).toBe('Garden');
    await fireEvent.input(field, { target: { value: 'Garden 2' } });
    await fireEvent.keyDown(field, { key: 'Enter' });
    await vi.waitFor(() =>
      expect(screen.getByRole('alert').textContent).toBe('Could not create the project'),
    );
    expect(ports.go).not.toHaveBeenCalled();
    await fireEvent.keyDown(field, { key: 'Escape' });
    expect(screen.queryByRole('textbox', { name: 'Project name' })).toBeNull();
  });

  it('starts a new project with c in the pane; elsewhere c goes to quick add', async () => {
    const stop = startKeys();
    try {
      setUp({ view: 'all' });
      const garden = screen.getByRole('link', { name: 'Garden' });
      garden.focus();
      await fireEvent.keyDown(garden, { key: 'ArrowDown' });
      expect(document.activeElement).toBe(screen.getByRole('link', { name: 'Home' }));
      await fireEvent.keyDown(document.activeElement!, { key: 'ArrowUp' });
      expect(document.activeElement).toBe(garden);
      garden.focus();
      await fireEvent.keyDown(garden, { key: 'c' });
      expect(document.activeElement).toBe(screen.getByRole('textbox', { name: 'Project name' }));
      await fireEvent.keyDown(document.activeElement!, { key: 'Escape' });
      (document.activeElement as HTMLElement | null)?.blur();
      await fireEvent.keyDown(document.body, { key: 'c' });
      expect(document.activeElement).toBe(screen.getByRole('textbox', { name: 'Add a todo…' }));
    } finally {
      stop();
    }
  });

  it('keeps done projects behind a disclosure that opens by itself on a done project', async () => {
    const withDone = todosWorkspace([project('old', 'Old shed', { status: 'Done' })]);
    const { ports } = fakePagePorts(withDone);
    render(TodosPage, { props: { params: { view: 'all' }, query: new URLSearchParams(), ports } });
    const toggle = screen.getByRole('button', { name: /Done projects/ });
    expect([toggle.getAttribute('aria-expanded'), toggle.textContent?.trim()]).toEqual([
      'false',
      'Done projects 1',
    ]);
    expect(screen.queryByRole('link', { name: 'Old shed' })).toBeNull();
    await fireEvent.keyDown(toggle, { key: 'ArrowRight' });
    expect(ports.pref.set).toHaveBeenCalledWith('todos.nav.doneProjects', true);
    expect(screen.getByRole('link', { name: 'Old shed' })).toBeTruthy();
    cleanup();
    const second = fakePagePorts(withDone);
    render(TodosPage, {
      props: {
        params: { view: 'project', slug: 'old' },
        query: new URLSearchParams(),
        ports: second.ports,
      },
    });
    expect(screen.getByRole('link', { name: 'Old shed' }).getAttribute('aria-current')).toBe(
      'page',
    );
  });

  it('renames the project by its heading and keeps a refusal under it', async () => {
    const { ports } = setUp({ view: 'project', slug: 'garden' });
    ports.dispatch.mockImplementationOnce((_op, _args, options) => {
      options?.onError?.(
        new OpError('duplicate-title', 'A project called Books exists', { hint: 'Books 2' }),
      );
      return Promise.resolve(null);
    });
    const heading = screen.getByRole('heading', { level: 1 });
    await fireEvent.click(within(heading).getByRole('button', { name: 'Name: Garden. Rename' }));
    const field = within(heading).getByRole('textbox', { name: 'Name' });
    await fireEvent.input(field, { target: { value: 'Books' } });
    await fireEvent.keyDown(field, { key: 'Enter' });
    expect((await within(heading).findByRole('alert')).textContent).toContain(
      'A project called Books exists',
    );
    expect(within(heading).getByRole('button', { name: 'Use ‘Books 2’' })).toBeTruthy();
    await fireEvent.input(field, { target: { value: 'Vegetable garden' } });
    await fireEvent.keyDown(field, { key: 'Enter' });
    await vi.waitFor(() =>
      expect(within(heading).queryByRole('textbox', { name: 'Name' })).toBeNull(),
    );
    expect(ports.dispatch.mock.calls.map((call) => call.slice(0, 2))).toEqual([
      ['page.rename', { id: 'project:garden', title: 'Books' }],
      ['page.rename', { id: 'project:garden', title: 'Vegetable garden' }],
    ]);
  });

  it('starts the rename with e when no row has the focus', async () => {
    const stop = startKeys();
    try {
      setUp({ view: 'project', slug: 'garden' });
      await fireEvent.keyDown(document.body, { key: 'e' });
      expect(document.activeElement).toBe(screen.getByRole('textbox', { name: 'Name' }));
    } finally {
      stop();
    }
  });

  it('offline, locks the heading and the actions whose calls need the connection', async () => {
    const { ports } = fakePagePorts(state, {}, false);
    render(TodosPage, {
      props: {
        params: { view: 'project', slug: 'garden' },
        query: new URLSearchParams('g=none'),
        ports,
      },
    });
    const heading = screen.getByRole('heading', { level: 1 });
    expect(within(heading).queryByRole('button')).toBeNull();
    expect(within(heading).getByTitle('Needs connection').textContent?.trim()).toBe('Garden');
    await fireEvent.click(screen.getByText('Today chore'), { ctrlKey: true });
    const bar = screen.getByRole('region', { name: 'Selection' });
    expect(within(bar).getByRole('button', { name: 'Done' }).hasAttribute('disabled')).toBe(false);
    await fireEvent.click(within(bar).getByRole('button', { name: 'More actions' }));
    const items = ports.openMenu.mock.lastCall?.[1] ?? [];
    expect(
      items.filter((item) => item.disabled).map((item) => [item.label, item.disabled]),
    ).toEqual([['Delete', 'Needs connection']]);
  });
});

describe('the todos page on a phone', { timeout: 20000 }, () => {
  function onPhone(
    params: Record<string, string>,
    query = '',
    phone = true,
    prefs: Record<string, unknown> = {},
  ) {
    const { ports } = fakePagePorts(state, prefs);
    const phonePorts = { ...ports, model: { ...ports.model, phone } };
    render(TodosPage, { props: { params, query: new URLSearchParams(query), ports: phonePorts } });
    return ports;
  }
  const row = (id: string) => document.querySelector<HTMLElement>(`[data-todo="todo:${id}"]`)!;
  const touch = { pointerType: 'touch', pointerId: 1 };
  async function swipe(target: HTMLElement, toX: number): Promise<void> {
    await fireEvent.pointerDown(target, { ...touch, clientX: 200, clientY: 100 });
    await fireEvent.pointerMove(target, { ...touch, clientX: toX, clientY: 103 });
    await fireEvent.pointerUp(target, { ...touch, clientX: toX, clientY: 103 });
  }

  it('ticks a row swiped right as its check does, and opens the snooze menu of one swiped left', async () => {
    const ports = onPhone({ view: 'all' }, 'g=none');
    await swipe(row('free'), 300);
    expect(ports.dispatch).toHaveBeenCalledWith('todo.toggle', {
      id: 'todo:free',
      at: '2026-10-20T10:00:00',
    });
    await swipe(row('late'), 100);
    expect(ports.openMenu).toHaveBeenCalledWith(row('late'), expect.anything(), {
      label: 'Snooze',
    });
  });

  it('makes the row follow the finger, armed past the threshold, and lets it go when lifted', async () => {
    onPhone({ view: 'all' }, 'g=none');
    const target = row('free');
    await fireEvent.pointerDown(target, { ...touch, clientX: 200, clientY: 100 });
    await fireEvent.pointerMove(target, { ...touch, clientX: 250, clientY: 100 });
    expect([target.style.transform, target.classList.contains('armed')]).toEqual([
      'translateX(50px)',
      false,
    ]);
    await fireEvent.pointerMove(target, { ...touch, clientX: 500, clientY: 100 });
    expect([target.style.transform, target.classList.contains('armed')]).toEqual([
      'translateX(160px)',
      true,
    ]);
    await fireEvent.pointerCancel(target, { ...touch, clientX: 500, clientY: 100 });
    expect([target.style.transform, target.classList.contains('armed')]).toEqual(['', false]);
  });

  it('does nothing for a short swipe and swallows the click that follows it', async () => {
    const ports = onPhone({ view: 'all' }, 'g=none');
    await swipe(row('free'), 250);
    await fireEvent.click(screen.getByText('Whenever'));
    expect(ports.dispatch).not.toHaveBeenCalled();
    expect(ports.openMenu).not.toHaveBeenCalled();
    expect(screen.queryByRole('textbox', { name: 'Title' })).toBeNull();
  });

  it('opens the row menu on a press held still', async () => {
    vi.useFakeTimers();
    try {
      const ports = onPhone({ view: 'all' }, 'g=none');
      await fireEvent.pointerDown(row('free'), { ...touch, clientX: 200, clientY: 100 });
      vi.advanceTimersByTime(399);
      expect(ports.openMenu).not.toHaveBeenCalled();
      vi.advanceTimersByTime(1);
      expect(ports.openMenu).toHaveBeenCalledWith(row('free'), expect.anything(), {
        label: 'Todo',
      });
    } finally {
      vi.useRealTimers();
    }
  });

  it('lifts a row held still when dragging by touch is on, and opens its menu only when let go', async () => {
    vi.useFakeTimers();
    try {
      const ports = onPhone({ view: 'all' }, 'g=none', true, { 'dnd.touch': true });
      const vibrate = vi.fn();
      Object.defineProperty(navigator, 'vibrate', { value: vibrate, configurable: true });
      await fireEvent.pointerDown(row('free'), { ...touch, clientX: 200, clientY: 100 });
      vi.advanceTimersByTime(400);
      await Promise.resolve();
      expect(ports.openMenu).not.toHaveBeenCalled();
      expect([vibrate.mock.calls, row('free').classList.contains('lifted')]).toEqual([
        [[10]],
        true,
      ]);
      await fireEvent.pointerUp(row('free'), { ...touch, clientX: 203, clientY: 104 });
      expect(ports.openMenu).toHaveBeenCalledWith(row('free'), expect.anything(), {
        label: 'Todo',
      });
      expect(row('free').classList.contains('lifted')).toBe(false);
      // The click the lifted finger sends is part of the gesture, not a tap that opens the row.
      await fireEvent.click(screen.getByText('Whenever'));
      expect(screen.queryByRole('textbox', { name: 'Title' })).toBeNull();
    } finally {
      vi.useRealTimers();
      Reflect.deleteProperty(navigator, 'vibrate');
    }
  });

  it('leaves swipes alone while a row is open for editing, and off a phone', async () => {
    const ports = onPhone({ view: 'all' }, 'g=none');
    await fireEvent.click(screen.getByText('Whenever'));
    expect(screen.getByRole('textbox', { name: 'Title' })).toBeTruthy();
    await swipe(row('late'), 400);
    expect(ports.dispatch).not.toHaveBeenCalledWith('todo.toggle', expect.anything());
    cleanup();
    const desktop = onPhone({ view: 'all' }, 'g=none', false);
    await swipe(row('late'), 400);
    expect(row('late').style.transform).toBe('');
    expect(desktop.dispatch).not.toHaveBeenCalled();
  });

  it('opens the views from the page title as a menu instead of the pane', async () => {
    const ports = onPhone({ view: 'today' });
    expect(screen.queryByRole('navigation', { name: 'Todo views' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Show views' })).toBeNull();
    expect(screen.queryByRole('radiogroup', { name: 'Layout' })).toBeNull();
    const title = within(screen.getByRole('heading', { level: 1 })).getByRole('button');
    expect(title.textContent).toBe('Today · Tue 20. 10.');
    await fireEvent.click(title);
    const [anchor, items, options] = ports.openMenu.mock.calls[0] ?? [];
    expect([anchor, options]).toEqual([title, { label: 'Views' }]);
    expect(items?.filter((item) => item.checked).map((item) => item.label)).toEqual(['Today']);
    items?.find((item) => item.label === 'Garden')?.run?.();
    expect(ports.go).toHaveBeenCalledWith('#/todos/p/garden');
  });

  it('keeps the name of a project view editable, with the views behind a button beside it', async () => {
    const ports = onPhone({ view: 'project', slug: 'garden' });
    await fireEvent.click(screen.getByRole('button', { name: 'Views' }));
    expect(ports.openMenu.mock.calls[0]?.[2]).toEqual({ label: 'Views' });
  });
});
