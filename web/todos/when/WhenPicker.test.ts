// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { findTodo } from '../model/index';
import { fakePorts } from '../testing/ports';
import { NOW, TODAY, todo, todosWorkspace } from '../testing/workspace';
import WhenPicker from './WhenPicker.svelte';
import WhenPopover from './WhenPopover.svelte';
import type { WhenValue } from './when-value';

afterEach(() => cleanup());

// Today is Tuesday 2026-10-20, 10:00.
function shown(value: WhenValue, extra: Record<string, unknown> = {}) {
  const onchange = vi.fn<(value: WhenValue) => void>();
  const onclose = vi.fn<() => void>();
  render(WhenPicker, { props: { value, today: TODAY, now: NOW, onchange, onclose, ...extra } });
  return { onchange, onclose };
}

const field = (name = 'When') => screen.getByRole('textbox', { name });

describe('WhenPicker', () => {
  it('previews typed text, applies it with Enter and closes', async () => {
    const { onchange, onclose } = shown({});
    await fireEvent.input(field(), { target: { value: 'fri 17:00 za 45 min' } });
    expect(screen.getByText('Fri 23. 10. · 17:00 · 45 min')).toBeTruthy();
    await fireEvent.keyDown(field(), { key: 'Enter' });
    expect(onchange).toHaveBeenCalledWith({ day: '2026-10-23', time: '17:00', duration: 45 });
    expect(onclose).toHaveBeenCalled();
  });

  it('says "Not a date" for words and applies nothing', async () => {
    const { onchange } = shown({});
    await fireEvent.input(field(), { target: { value: 'Call mom' } });
    expect(screen.getByText('Not a date')).toBeTruthy();
    expect(field().getAttribute('aria-invalid')).toBe('true');
    await fireEvent.keyDown(field(), { key: 'Enter' });
    expect(onchange).not.toHaveBeenCalled();
  });

  it('picks a preset day or no date, keeping the time only with a day', async () => {
    const { onchange, onclose } = shown({ day: TODAY, time: '10:00', duration: 30 });
    const presets = within(screen.getByRole('group', { name: 'Day' }));
    expect(presets.getByRole('button', { name: /^Today/ }).getAttribute('aria-pressed')).toBe(
      'true',
    );
    await fireEvent.click(presets.getByRole('button', { name: /^Tomorrow/ }));
    expect(onchange).toHaveBeenLastCalledWith({ day: '2026-10-21', time: '10:00', duration: 30 });
    await fireEvent.click(presets.getByRole('button', { name: /^No date/ }));
    expect(onchange).toHaveBeenLastCalledWith({});
    expect(onclose).toHaveBeenCalledTimes(2);
  });

  it('picks a day of another month from the calendar', async () => {
    const { onchange } = shown({});
    expect(screen.getByRole('group', { name: 'October 2026' })).toBeTruthy();
    await fireEvent.click(screen.getByRole('button', { name: 'Next month' }));
    await fireEvent.click(screen.getByRole('button', { name: 'Thu 5. 11.' }));
    expect(onchange).toHaveBeenCalledWith({ day: '2026-11-05' });
  });

  it('removes the time', async () => {
    const { onchange } = shown({ day: TODAY, time: '10:00', duration: 90, repeat: 'weekly' });
    expect(screen.getByText('10:00 · 1,5 h')).toBeTruthy();
    await fireEvent.click(screen.getByRole('button', { name: 'Remove the time' }));
    expect(onchange).toHaveBeenCalledWith({ day: TODAY, repeat: 'weekly' });
  });

  it('offers relative reminders only with a day, and Custom… asks for a moment', async () => {
    const { onchange } = shown({ reminder: { offset: -15 } }, { compact: false });
    expect(screen.getByRole('button', { name: '15 min before' }).hasAttribute('disabled')).toBe(
      true,
    );
    expect(screen.getByRole('button', { name: '15 min before' }).getAttribute('title')).toBe(
      'Needs a day',
    );
    await fireEvent.click(screen.getByRole('button', { name: 'No reminder' }));
    expect(onchange).toHaveBeenLastCalledWith({});
    await fireEvent.click(screen.getByRole('button', { name: 'Custom…' }));
    await fireEvent.input(field('Remind at'), { target: { value: 'jutri 18:00' } });
    expect(screen.getByText('Remind Wed 21. 10. 18:00')).toBeTruthy();
    await fireEvent.keyDown(field('Remind at'), { key: 'Enter' });
    expect(onchange).toHaveBeenLastCalledWith({ reminder: { at: '2026-10-21T18:00:00' } });
    await fireEvent.keyDown(field('Remind at'), { key: 'Escape' });
    expect(field()).toBeTruthy();
  });

  it('says where the todo’s reminder goes when another day is looked at', async () => {
    const state = todosWorkspace([
      todo('call', 'Call Ana', {
        task: { status: 'todo', done: null, day: '2026-10-22' },
        reminders: [{ key: 'r1', offset: -60 }],
      }),
    ]);
    const view = findTodo(state, 'todo:call');
    shown({ day: '2026-10-22', reminder: { offset: -60 } }, { todo: view });
    const presets = within(screen.getByRole('group', { name: 'Day' }));
    await fireEvent.focus(presets.getByRole('button', { name: /^Tomorrow/ }));
    expect(screen.getByText('Reminder moves to tomorrow 08:00')).toBeTruthy();
    await fireEvent.focus(presets.getByRole('button', { name: /^No date/ }));
    expect(screen.getByText('Reminder will be removed')).toBeTruthy();
  });
});

describe('WhenPopover', () => {
  it('plans the todo through its operations and closes when the todo goes', async () => {
    const state = todosWorkspace([todo('call', 'Call Ana')]);
    const { ports } = fakePorts(state);
    const onclose = vi.fn<() => void>();
    const { rerender } = render(WhenPopover, { props: { id: 'todo:call', ports, onclose } });
    expect(screen.getByRole('dialog', { name: 'When: Call Ana' })).toBeTruthy();
    await fireEvent.input(field(), { target: { value: 'jutri 9:00' } });
    await fireEvent.keyDown(field(), { key: 'Enter' });
    await vi.waitFor(() =>
      expect(ports.dispatch).toHaveBeenCalledWith(
        'todo.plan',
        { id: 'todo:call', day: '2026-10-21', time: '09:00' },
        {},
      ),
    );
    expect(onclose).toHaveBeenCalled();
    onclose.mockClear();
    await rerender({ id: 'todo:gone', ports, onclose });
    expect(onclose).toHaveBeenCalled();
  });
});
