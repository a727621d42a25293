// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { tick } from 'svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { TransactionResult } from '../../records/index';
import * as quickAdd from '../quick-add/index';
import { GARDEN, TODAY, todosWorkspace } from '../testing/workspace';
import QuickAddField from './QuickAddField.svelte';
import { QuickAddField as FieldState, type Dispatch } from './quick-add-field.svelte';

afterEach(() => cleanup());

const workspace = todosWorkspace();

function added(id: string): TransactionResult {
  return {
    txId: 'tx-0000000001',
    op: 'todo.add',
    actor: { who: 'tamsel' },
    at: '2026-10-20T10:00:00',
    changes: [{ kind: 'rec', id, before: null, after: null }],
    undoable: true,
    activity: [],
  };
}

async function setUp(props: Record<string, unknown> = {}) {
  const dispatch = vi.fn<Dispatch>(() => Promise.resolve(added('todo:01new')));
  const onadded = vi.fn();
  const onleave = vi.fn();
  const field = new FieldState(() => Promise.resolve(quickAdd));
  const view = render(QuickAddField, {
    props: { workspace, today: TODAY, dispatch, onadded, onleave, field, ...props },
  });
  await tick();
  await tick();
  const input = screen.getByRole<HTMLInputElement>('textbox', { name: 'Add a todo…' });
  const type = async (text: string) => {
    await fireEvent.input(input, { target: { value: text } });
  };
  return { view, input, type, dispatch, onadded, onleave };
}

const chipNames = () =>
  screen
    .queryAllByRole('button')
    .map((button) => button.getAttribute('aria-label') ?? button.textContent?.trim());

describe('the quick-add field', () => {
  it('shows what it understood as chips and marks it in the text', async () => {
    const { type, view } = await setUp();
    await type('Call Alex #home fri 17:00 remind 1h');
    expect(chipNames()).toEqual([
      'Home. Remove from the parse',
      'Fri 23. 10. 17:00. Remove from the parse',
      'Remind 16:00. Remove from the parse',
      'Link @Alex? ⇥',
    ]);
    expect(screen.getByText('30 min').tagName).toBe('SPAN');
    const marks = [...view.container.querySelectorAll('.highlights .mark')].map((mark) => [
      [...mark.classList].find((name) => name.startsWith('mark-')),
      mark.textContent,
    ]);
    expect(marks).toEqual([
      ['mark-suggestion', 'Alex'],
      ['mark-context', '#home'],
      ['mark-day', 'fri'],
      ['mark-time', '17:00'],
      ['mark-reminder', 'remind 1h'],
    ]);
    expect(view.container.querySelector('.highlights')?.textContent).toBe(
      'Call Alex #home fri 17:00 remind 1h',
    );
  });

  it('quotes a chip it is told to forget and refocuses the input', async () => {
    const { type, input } = await setUp();
    await type('Call Alex #home fri 17:00 remind 1h');
    await fireEvent.click(
      screen.getByRole('button', { name: 'Fri 23. 10. 17:00. Remove from the parse' }),
    );
    expect(input.value).toBe('Call Alex #home "fri" 17:00 remind 1h');
    expect(document.activeElement).toBe(input);
    expect(chipNames()).toContain('Today 17:00. Remove from the parse');
  });

  it('accepts a suggestion with Tab, but not with Shift+Tab', async () => {
    const { type, input } = await setUp();
    await type('Call Alex');
    await fireEvent.keyDown(input, { key: 'Tab', shiftKey: true });
    expect(input.value).toBe('Call Alex');
    await fireEvent.keyDown(input, { key: 'Tab' });
    expect(input.value).toBe('Call @alex');
  });

  it('adds the todo on Enter, tells the owner its id and clears', async () => {
    const { type, input, dispatch, onadded } = await setUp({
      defaults: { day: TODAY, context: GARDEN },
    });
    await type('  Call Alex fri ');
    await fireEvent.keyDown(input, { key: 'Enter' });
    await vi.waitFor(() => expect(onadded).toHaveBeenCalledWith('todo:01new'));
    expect(dispatch).toHaveBeenCalledWith('todo.add', {
      text: 'Call Alex fri',
      defaults: { day: TODAY, context: GARDEN },
    });
    expect(input.value).toBe('');
  });

  it('shows the defaults as chips and leaves removed ones out of the todo', async () => {
    const { type, input, dispatch } = await setUp({
      defaults: { day: TODAY, context: GARDEN, time: '08:00' },
    });
    await type('Weed');
    expect(chipNames()).toEqual([
      'Today, the default. Remove it',
      'Garden, the default. Remove it',
    ]);
    await fireEvent.click(screen.getByRole('button', { name: 'Today, the default. Remove it' }));
    await fireEvent.click(screen.getByRole('button', { name: 'Garden, the default. Remove it' }));
    expect(chipNames()).toEqual([]);
    await fireEvent.keyDown(input, { key: 'Enter' });
    expect(dispatch).toHaveBeenCalledWith('todo.add', {
      text: 'Weed',
      defaults: { time: '08:00' },
    });
  });

  it('hides a default day when the line names one, and a default context when it has a tag', async () => {
    const { type } = await setUp({ defaults: { day: TODAY, context: GARDEN } });
    await type('Water #home tomorrow');
    expect(chipNames()).toEqual([
      'Home. Remove from the parse',
      'Wed 21. 10.. Remove from the parse',
    ]);
  });

  it('creates a note from a note line, and does nothing for an empty line', async () => {
    const { type, input, dispatch } = await setUp();
    await fireEvent.keyDown(input, { key: 'Enter' });
    expect(dispatch).not.toHaveBeenCalled();
    await type('note: Idea for the garden #garden');
    await fireEvent.keyDown(input, { key: 'Enter' });
    expect(dispatch).toHaveBeenCalledWith('page.create', {
      type: 'note',
      title: 'Idea for the garden #garden',
    });
  });

  it('keeps the text when the operation was refused', async () => {
    const { type, input, dispatch, onadded } = await setUp();
    dispatch.mockResolvedValueOnce(null);
    await type('17:00');
    await fireEvent.keyDown(input, { key: 'Enter' });
    await vi.waitFor(() => expect(dispatch).toHaveBeenCalled());
    await tick();
    expect(input.value).toBe('17:00');
    expect(onadded).not.toHaveBeenCalled();
  });

  it('clears on Escape, and leaves when already empty', async () => {
    const { type, input, onleave } = await setUp();
    await type('Something');
    await fireEvent.keyDown(input, { key: 'Escape' });
    expect(input.value).toBe('');
    expect(onleave).not.toHaveBeenCalled();
    await fireEvent.keyDown(input, { key: 'Escape' });
    expect(onleave).toHaveBeenCalledOnce();
  });

  it('shows the hint while focused and empty', async () => {
    const { input, type } = await setUp();
    expect(screen.queryByText('Try: Call Alex #home fri 17:00 remind 1h')).toBeNull();
    await fireEvent.focus(input);
    screen.getByText('Try: Call Alex #home fri 17:00 remind 1h');
    await type('x');
    expect(screen.queryByText('Try: Call Alex #home fri 17:00 remind 1h')).toBeNull();
  });
});
