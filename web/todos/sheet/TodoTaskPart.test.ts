// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { createRawSnippet } from 'svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { TodoView } from '../model/index';
import { fakePorts } from '../testing/ports';
import { NOW, todo, todosWorkspace } from '../testing/workspace';
import TodoTaskPart from './TodoTaskPart.svelte';

afterEach(() => cleanup());

const state = todosWorkspace([
  todo('plain', 'Only a todo', { task: { status: 'todo', done: null, deadline: '2026-10-30' } }),
  todo('done', 'Finished', {
    task: { status: 'done', done: '2026-10-16T12:00:00', day: '2026-10-16' },
    body: { folder: 'folder:notes-inbox' },
  }),
  todo('event', 'On a calendar', {
    time: {
      start: '2026-10-22T10:00:00',
      end: '2026-10-22T11:00:00',
      allDay: false,
      source: 'orbo',
      calendar: 'Personal',
    },
  }),
]);

function setUp(id: string, extra: Record<string, unknown> = {}) {
  const run = vi.fn(() => Promise.resolve(null));
  const { ports } = fakePorts(state);
  const view = render(TodoTaskPart, { props: { id, run, ports, ...extra } });
  return { run, view };
}

describe('the task part of the item sheet', () => {
  it('shows nothing for an id that names no todo', () => {
    const { view } = setUp('item:missing');
    expect(view.container.textContent?.trim()).toBe('');
  });

  it('toggles an open todo through the runner with the current time', async () => {
    const { run } = setUp('plain');
    expect(screen.getByText('Todo · To do')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Remove from Todos' })).toBeNull();
    await fireEvent.click(screen.getByRole('checkbox', { name: 'Done' }));
    expect(run).toHaveBeenCalledWith('todo.toggle', { id: 'todo:plain', at: NOW });
  });

  it('offers to take the task off an item that also has a note', async () => {
    const { run } = setUp('todo:done');
    expect(screen.getByText('Todo · Done Fri 16. 10.')).toBeTruthy();
    expect(screen.getByRole('checkbox', { name: 'Reopen' }).getAttribute('aria-checked')).toBe(
      'true',
    );
    await fireEvent.click(screen.getByRole('button', { name: 'Remove from Todos' }));
    expect(run).toHaveBeenCalledWith('task.clear', { id: 'todo:done' });
  });

  it('plans the todo with a preset and takes the day off again', async () => {
    const { run } = setUp('todo:done');
    expect(screen.getByRole('button', { name: 'Today' }).getAttribute('aria-pressed')).toBe(
      'false',
    );
    await fireEvent.click(screen.getByRole('button', { name: 'Tomorrow' }));
    await fireEvent.click(screen.getByRole('button', { name: 'No date' }));
    expect(run.mock.calls).toEqual([
      ['todo.plan', { id: 'todo:done', day: '2026-10-21', time: null }],
      ['todo.unplan', { id: 'todo:done' }],
    ]);
  });

  it('leaves the planning of a calendar event to its calendar', () => {
    setUp('event');
    expect(screen.queryByRole('group', { name: 'When' })).toBeNull();
  });

  it('hands the property list the todo and the keys it shows itself', () => {
    const properties = createRawSnippet(
      (args: () => { view: TodoView; excluded: readonly string[] }) => ({
        render: () =>
          `<p>${args().view.deadline ?? ''} without ${String(args().excluded.includes('notes'))}</p>`,
      }),
    );
    setUp('plain', { properties });
    expect(screen.getByText('2026-10-30 without false')).toBeTruthy();
  });
});
