// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/svelte';
import { tick } from 'svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { findTodo } from '../model/index';
import { fakePorts } from '../testing/ports';
import { GARDEN, NOW, todo, todosWorkspace } from '../testing/workspace';
import TodoRow from './TodoRow.svelte';

afterEach(() => cleanup());

function setUp(extra: Record<string, unknown>, props: Record<string, unknown> = {}) {
  const state = todosWorkspace([todo('t1', 'Water the roses', extra)]);
  const view = findTodo(state, 'todo:t1');
  if (!view) throw new Error('no todo');
  const { ports, release } = fakePorts(state);
  render(TodoRow, { props: { view, ports, ...props } });
  return { ports, release, row: screen.getByRole('listitem') };
}

const flush = async () => {
  for (let i = 0; i < 4; i += 1) await tick();
};

describe('a todo row', () => {
  it('shows the status, context, when, reminder and deadline of an open todo', () => {
    const { row } = setUp({
      task: { status: 'waiting', done: null, day: '2026-10-19', deadline: '2026-10-23' },
      links: { project: GARDEN },
      reminders: [{ key: 'r1', at: '2026-10-19T08:00:00' }],
    });
    expect(row.classList.contains('overdue')).toBe(true);
    expect(row.textContent?.replace(/\s+/g, ' ').trim()).toBe(
      'Water the roses Waiting Garden Mon 19. 10. 08:00 Fri 23. 10.',
    );
    expect(within(row).getByRole('link', { name: 'Garden' }).getAttribute('href')).toBe(
      '#/projects/garden',
    );
  });

  it('hides the context and status chips where the list asks it to', () => {
    const { row } = setUp(
      { task: { status: 'doing', done: null }, links: { project: GARDEN } },
      { hideContext: true, hideStatus: true },
    );
    expect(within(row).queryByRole('link')).toBeNull();
    expect(row.textContent).not.toContain('Doing');
  });

  it('completes with the current time and holds the tick until the moment has passed', async () => {
    const { ports, release } = setUp({});
    const check = screen.getByRole('checkbox', { name: 'Done' });
    await fireEvent.click(check);
    expect(ports.dispatch).toHaveBeenCalledWith('todo.toggle', { id: 'todo:t1', at: NOW });
    expect(ports.wait).toHaveBeenCalledWith(600);
    await flush();
    expect(check.getAttribute('aria-checked')).toBe('true');
    release();
    await flush();
    expect(check.getAttribute('aria-checked')).toBe('false');
  });

  it('reopens a done todo at once', async () => {
    const { ports } = setUp({ task: { status: 'done', done: '2026-10-20T08:00:00' } });
    const check = screen.getByRole('checkbox', { name: 'Reopen' });
    expect(check.getAttribute('aria-checked')).toBe('true');
    await fireEvent.click(check);
    expect(ports.dispatch).toHaveBeenCalledWith('todo.toggle', { id: 'todo:t1', at: NOW });
    expect(ports.wait).not.toHaveBeenCalled();
  });

  it('opens the todo sheet from the row and its note icon, but not from its links', async () => {
    const { ports, row } = setUp({
      body: { folder: 'folder:notes-inbox' },
      links: { project: GARDEN },
    });
    await fireEvent.click(within(row).getByText('Water the roses'));
    await fireEvent.click(screen.getByRole('button', { name: 'Open the note' }));
    await fireEvent.click(within(row).getByRole('link', { name: 'Garden' }));
    expect(ports.openSheet.mock.calls).toEqual([
      ['todo', 't1'],
      ['todo', 't1'],
    ]);
  });

  it('opens its menu, titled Todo, beside the More button', async () => {
    const { ports } = setUp({});
    const more = screen.getByRole('button', { name: 'More' });
    await fireEvent.click(more);
    const [anchor, items, options] = ports.openMenu.mock.calls[0] ?? [];
    expect(anchor).toBe(more);
    expect(options).toEqual({ label: 'Todo' });
    expect(items?.map((item) => item.label)).toContain('Snooze · In 1 hour');
  });
});
