// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { OpError } from '../../records/index';
import { person } from '../../records/testing/fixtures';
import { fakePorts } from '../testing/ports';
import { todosWorkspace } from '../testing/workspace';
import AddReminderPopover from './AddReminderPopover.svelte';

afterEach(() => cleanup());

// Today is Tuesday 2026-10-20, 10:00.
const ana = person('ana', 'Ana Lee');

function shown() {
  const { ports } = fakePorts(todosWorkspace([ana]));
  const onclose = vi.fn<() => void>();
  render(AddReminderPopover, { props: { id: 'person:ana', ports, onclose } });
  const field = screen.getByRole('textbox', { name: 'What about? (optional)' });
  const selected = () => screen.getByRole('option', { selected: true }).textContent?.trim();
  return { ports, onclose, field, selected };
}

describe('AddReminderPopover', () => {
  it('starts on Tomorrow 09:00, moves with the arrows (wrapping) and adds with Enter', async () => {
    const { ports, onclose, field, selected } = shown();
    expect(screen.getByRole('dialog', { name: 'Add reminder' })).toBeTruthy();
    expect(selected()).toMatch(/^Tomorrow 09:00/);
    await fireEvent.keyDown(field, { key: 'ArrowUp' });
    expect(selected()).toMatch(/^Today 18:00/);
    await fireEvent.keyDown(field, { key: 'ArrowUp' });
    expect(selected()).toBe('Custom…');
    await fireEvent.keyDown(field, { key: 'ArrowDown' });
    await fireEvent.keyDown(field, { key: 'ArrowDown' });
    await fireEvent.input(field, { target: { value: '  Send the offer ' } });
    await fireEvent.keyDown(field, { key: 'Enter' });
    const [op, args] = ports.dispatch.mock.calls[0] ?? [];
    expect(op).toBe('reminder.add');
    expect(args).toMatchObject({
      id: 'person:ana',
      entry: { at: '2026-10-21T09:00:00', label: 'Send the offer' },
    });
    expect(String(args?.key)).toHaveLength(26);
    await vi.waitFor(() => expect(onclose).toHaveBeenCalled());
  });

  it('keeps a refusal in the popover', async () => {
    const { ports, onclose } = shown();
    ports.dispatch.mockImplementationOnce((_op, _args, options) => {
      options?.onError?.(new OpError('invalid', 'That reminder exists already'));
      return Promise.resolve(null);
    });
    await fireEvent.click(screen.getByRole('option', { name: /Next Monday/ }));
    expect(await screen.findByRole('alert')).toHaveProperty(
      'textContent',
      'That reminder exists already',
    );
    expect(onclose).not.toHaveBeenCalled();
  });

  it('asks for a custom moment with a compact When picker', async () => {
    const { ports } = shown();
    await fireEvent.click(screen.getByRole('option', { name: 'Custom…' }));
    const remind = screen.getByRole('textbox', { name: 'Remind at' });
    await fireEvent.input(remind, { target: { value: 'fri 14:30' } });
    await fireEvent.keyDown(remind, { key: 'Enter' });
    expect(ports.dispatch).toHaveBeenCalledWith(
      'reminder.add',
      expect.objectContaining({ entry: { at: '2026-10-23T14:30:00' } }),
      expect.anything(),
    );
  });
});
