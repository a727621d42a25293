// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { recordById, type StoredRecord, type WorkspaceState } from '../../records/index';
import '../../todos/ops/index';
import type { PickerRequest } from '../../runtime/index';
import { run } from '../testing/ops-kit';
import { calendarWorkspace, event, NOW, TODAY } from '../testing/workspace';
import EventTimePart from './EventTimePart.svelte';
import type { PlanPorts } from './ports';

afterEach(() => cleanup());

function ports(records: StoredRecord[]) {
  const model = $state({
    state: calendarWorkspace(records),
    today: TODAY,
    now: NOW,
    phone: false,
    width: 1200,
  });
  const picks: PickerRequest[] = [];
  const plan: PlanPorts = {
    model,
    sources: () => [],
    dispatch: (op, args, options) => {
      try {
        const outcome = run(model.state, op, args);
        model.state = outcome.state;
        return Promise.resolve(outcome.result);
      } catch (error) {
        options?.onError?.(error as never);
        return Promise.resolve(null);
      }
    },
    go: vi.fn(),
    setQuery: vi.fn(),
    openSheet: vi.fn(),
    pick: (request) => void picks.push(request),
    toast: vi.fn(),
    pref: () => undefined,
    setPref: vi.fn(),
  };
  return { plan, picks, state: (): WorkspaceState => model.state };
}

const meeting = event('meet', 'Planning', '2026-03-06T14:00', '2026-03-06T15:30');
const outside = event('sync', 'Sync', '2026-03-06T09:00', '2026-03-06T09:30', {
  time: { source: 'google', calendar: 'Work' },
});

describe("the event's Time part", () => {
  it('keeps the length when the start changes and puts a refused entry back', async () => {
    const p = ports([meeting]);
    render(EventTimePart, { props: { args: { id: 'event:meet' }, close: vi.fn(), ports: p.plan } });
    const starts = screen.getByRole('textbox', { name: 'Starts' }) as HTMLInputElement;
    await fireEvent.input(starts, { target: { value: '25:00' } });
    await fireEvent.change(starts);
    expect(starts.value).toBe('14:00');
    await fireEvent.input(starts, { target: { value: '16h' } });
    await fireEvent.change(starts);
    await vi.waitFor(() =>
      expect(recordById(p.state(), 'event:meet')?.time).toMatchObject({
        start: '2026-03-06T16:00:00',
        end: '2026-03-06T17:30:00',
      }),
    );
    await screen.findByText('Fri 6. 3. · 16:00–17:30');
  });

  it('shows a refusal of the operation under the fields', async () => {
    const p = ports([meeting]);
    render(EventTimePart, { props: { args: { id: 'event:meet' }, close: vi.fn(), ports: p.plan } });
    await fireEvent.click(screen.getByRole('button', { name: 'Remove time' }));
    await screen.findByText('The time is all this item has. Delete it instead.');
    expect(recordById(p.state(), 'event:meet')?.time).toBeDefined();
  });

  it('opens the day picker at once for a time just added, and moves the event to the picked day', async () => {
    const p = ports([meeting]);
    render(EventTimePart, {
      props: { args: { id: 'event:meet', open: 'day' }, close: vi.fn(), ports: p.plan },
    });
    await vi.waitFor(() => expect(p.picks).toHaveLength(1));
    const request = p.picks[0];
    expect(request).toMatchObject({ kind: 'date', label: 'Day', value: '2026-03-06' });
    if (request?.kind === 'date') request.onpick('2026-03-10');
    await vi.waitFor(() =>
      expect(recordById(p.state(), 'event:meet')?.time).toMatchObject({
        start: '2026-03-10T14:00:00',
        end: '2026-03-10T15:30:00',
      }),
    );
    expect(p.picks).toHaveLength(1);
  });

  it('lets an outside event keep reminders but not change its time', async () => {
    const p = ports([outside]);
    render(EventTimePart, { props: { args: { id: 'event:sync' }, close: vi.fn(), ports: p.plan } });
    expect(screen.queryByRole('textbox', { name: 'Starts' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Remove time' })).toBeNull();
    await fireEvent.click(screen.getByRole('button', { name: '15 min before' }));
    await vi.waitFor(() =>
      expect(recordById(p.state(), 'event:sync')?.reminders).toEqual([
        expect.objectContaining({ offset: -15 }),
      ]),
    );
    expect(screen.getByRole('button', { name: '15 min before' }).getAttribute('aria-pressed')).toBe(
      'true',
    );
  });
});
