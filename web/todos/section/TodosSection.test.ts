// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/svelte';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { recordById } from '../../records/index';
import { loadParser } from '../quick-add-field/index';
import { fakePorts } from '../testing/ports';
import { GARDEN, HOME, todo, todosWorkspace } from '../testing/workspace';
import TodosSection from './TodosSection.svelte';

// The quick-add field loads its parser when it mounts; loading it first keeps that load from outliving a test.
beforeAll(() => loadParser());
afterEach(() => cleanup());

const garden = (key: string, day: string, extra: Record<string, unknown> = {}) =>
  todo(key, `Garden job ${key}`, {
    task: { status: 'todo', done: null, day },
    links: { project: GARDEN },
    ...extra,
  });

const state = todosWorkspace([
  garden('a', '2026-10-21'),
  garden('b', '2026-10-22'),
  garden('c', '2026-10-23'),
  garden('d', '2026-10-24'),
  garden('e', '2026-10-25'),
  garden('f', '2026-10-26', { links: { place: HOME, project: GARDEN } }),
  todo('done1', 'Finished one', {
    task: { status: 'done', done: '2026-10-19T08:00:00' },
    links: { project: GARDEN },
  }),
]);

function setUp() {
  const record = recordById(state, GARDEN);
  if (!record) throw new Error('no project');
  const { ports } = fakePorts(state);
  render(TodosSection, { props: { record, context: {}, ports } });
  return { ports };
}

const rowTexts = () =>
  screen.queryAllByRole('listitem').map((row) => within(row).getByText(/job|Finished/).textContent);

describe('the Todos section of a project page', () => {
  it('heads the list with the open count and a link to the project in Todos', () => {
    setUp();
    expect(screen.getByLabelText('6 open').textContent).toBe('6');
    expect(screen.getByRole('link', { name: 'Open in Todos ›' }).getAttribute('href')).toBe(
      '#/todos/p/garden',
    );
  });

  it('shows five open rows until all are asked for, and done ones only on request', async () => {
    setUp();
    expect(rowTexts()).toEqual([
      'Garden job a',
      'Garden job b',
      'Garden job c',
      'Garden job d',
      'Garden job e',
    ]);
    await fireEvent.click(screen.getByRole('button', { name: 'Show all 6' }));
    expect(rowTexts()).toHaveLength(6);
    await fireEvent.click(screen.getByRole('button', { name: 'Show done 1' }));
    expect(rowTexts().at(-1)).toBe('Finished one');
    await fireEvent.click(screen.getByRole('button', { name: 'Hide done' }));
    await fireEvent.click(screen.getByRole('button', { name: 'Show fewer' }));
    expect(rowTexts()).toHaveLength(5);
  });

  it('leaves out the chip of the project itself but keeps another context', async () => {
    setUp();
    await fireEvent.click(screen.getByRole('button', { name: 'Show all 6' }));
    expect(screen.queryAllByRole('link', { name: 'Garden' })).toHaveLength(0);
    expect(screen.getAllByRole('link', { name: 'Home' })).toHaveLength(1);
  });

  it('adds a typed todo to the project', async () => {
    const { ports } = setUp();
    const input = screen.getByRole('textbox', { name: 'Add todo for Garden…' });
    await fireEvent.input(input, { target: { value: 'Buy seeds' } });
    await waitFor(async () => {
      await fireEvent.keyDown(input, { key: 'Enter' });
      expect(ports.dispatch).toHaveBeenCalledWith('todo.add', {
        text: 'Buy seeds',
        defaults: { context: GARDEN },
      });
    });
  });
});
