// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/svelte';
import { flushSync } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { buildState, type StoredRecord, type WorkspaceState } from '../../../records/index';
import { todo } from '../../../records/testing/fixtures';
import { startKeys } from '../../keys/index';
import { setOverlayEnvironment } from '../environment';
import { closeTopLayer } from '../layers/layers.svelte';
import { ManualTimers } from '../testing/fake-timers';
import BannerHost from './BannerHost.svelte';
import { BannerStore } from './banners.svelte';

const REMINDER = { key: 'r1', at: '2026-10-14T09:00' };
const TODO = todo('t1', 'Call the notary', { reminders: [REMINDER] });
const stateOf = (...records: StoredRecord[]): WorkspaceState => buildState(records);

let state = $state.raw<WorkspaceState>(stateOf(TODO));
let timers: ManualTimers;
let store: BannerStore;
const stops: (() => void)[] = [];

beforeEach(() => {
  state = stateOf(TODO);
  timers = new ManualTimers();
  store = new BannerStore(timers);
  stops.push(setOverlayEnvironment({ state: () => state }));
  stops.push(startKeys());
  render(BannerHost, { props: { store } });
});

afterEach(() => {
  store.reset();
  cleanup();
  while (stops.length) stops.pop()?.();
});

const titles = (): string[] =>
  screen.queryAllByRole('alert').map((alert) => alert.querySelector('.title')?.textContent ?? '');

describe('reminder banners', () => {
  it('shows at most three, each for 12 seconds', () => {
    for (const title of ['one', 'two', 'three', 'four']) store.push({ title, meta: '' });
    flushSync();
    expect(titles()).toEqual(['two', 'three', 'four']);
    expect(screen.getByRole('region', { name: 'Reminders' })).toBeTruthy();
    timers.advance(11_999);
    flushSync();
    expect(titles()).toHaveLength(3);
    timers.advance(1);
    flushSync();
    expect(titles()).toEqual([]);
  });

  it('replaces the banner of the same record and reminder', () => {
    store.push({ title: 'Call the notary', meta: '09:00', todo: 'todo:t1', key: 'r1' }, state);
    store.push({ title: 'Other reminder', meta: '10:00', todo: 'todo:t1', key: 'r2' }, state);
    store.push(
      { title: 'Call the notary again', meta: '09:05', todo: 'todo:t1', key: 'r1' },
      state,
    );
    flushSync();
    expect(titles()).toEqual(['Other reminder', 'Call the notary again']);
  });

  it.each<[string, () => WorkspaceState]>([
    ['its record disappears', () => stateOf()],
    [
      'its task changes',
      () => stateOf({ ...TODO, task: { status: 'done', done: '2026-10-14T09:01:00' } }),
    ],
    [
      'its reminder changes',
      () => stateOf({ ...TODO, reminders: [{ ...REMINDER, at: '2026-10-15T09:00' }] }),
    ],
  ])('goes away when %s, and stays when something else changes', (_, next) => {
    store.push({ title: 'Call the notary', meta: '09:00', todo: 'todo:t1', key: 'r1' }, state);
    flushSync();
    state = stateOf({ ...TODO, title: 'Call the notary today' });
    flushSync();
    expect(titles()).toEqual(['Call the notary']);
    state = next();
    flushSync();
    expect(titles()).toEqual([]);
  });

  it('Alt+D and Alt+H act on the newest banner of a record, from anywhere', async () => {
    const done = vi.fn();
    const snooze = vi.fn();
    stops.push(store.connectActions({ done, snooze }));
    store.push({ title: 'Call the notary', meta: '09:00', todo: 'todo:t1', key: 'r1' }, state);
    store.push({ title: 'Plain note', meta: '' });
    flushSync();
    await fireEvent.keyDown(document.body, { key: 'd', code: 'KeyD', altKey: true });
    expect(done).toHaveBeenCalledWith(expect.objectContaining({ todo: 'todo:t1' }));
    await fireEvent.keyDown(document.body, { key: 'h', code: 'KeyH', altKey: true });
    const anchor = snooze.mock.calls[0]?.[1] as HTMLElement;
    expect(anchor.textContent).toContain('Snooze…');
  });

  it('holds a banner layer: Escape dismisses the newest', () => {
    store.push({ title: 'one', meta: '' });
    store.push({ title: 'two', meta: '' });
    flushSync();
    expect(closeTopLayer()).toBe(true);
    flushSync();
    expect(titles()).toEqual(['one']);
    expect(closeTopLayer()).toBe(true);
    expect(closeTopLayer()).toBe(false);
  });

  it('offers Done, Snooze and Open only for a record, and pauses while hovered', async () => {
    store.push({ title: 'Standalone', meta: 'now' });
    flushSync();
    const alert = screen.getByRole('alert');
    expect(within(alert).queryByRole('button', { name: /Done/ })).toBeNull();
    timers.advance(11_000);
    await fireEvent.pointerEnter(alert);
    timers.advance(60_000);
    flushSync();
    expect(titles()).toEqual(['Standalone']);
    await fireEvent.pointerLeave(alert);
    timers.advance(1499);
    flushSync();
    expect(titles()).toEqual(['Standalone']);
    timers.advance(1);
    flushSync();
    expect(titles()).toEqual([]);
  });
});
