// @vitest-environment jsdom
// The browser build of Svelte: effects do not run in the server build that Node would load.
import { flushSync } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { PrefMap } from '../../records/index';
import {
  connectVanduPrefs,
  dropPrivatePrefs,
  forgetPrivatePrefs,
  getPref,
  privatePrefs,
  recentIds,
  rememberOpened,
  sealPrefs,
  setPref,
  updatePref,
} from './store.svelte';

beforeEach(() => connectVanduPrefs({}));
afterEach(() => forgetPrivatePrefs());

describe('reading', () => {
  it('gives defaults, then what the source holds', () => {
    expect(getPref('theme')).toBe('dark');
    expect(getPref('deviceName')).toBe('mac');
    expect(getPref('vandu.focus')).toBeUndefined();

    connectVanduPrefs({ theme: 'light', 'vandu.focus': true });
    expect(getPref('theme')).toBe('light');
    expect(getPref('vandu.focus')).toBe(true);
  });

  it('is not fooled by a source changed after connecting', () => {
    const source: PrefMap = { theme: 'light' };
    connectVanduPrefs(source);
    source.theme = 'dark';
    expect(getPref('theme')).toBe('light');
    connectVanduPrefs(source);
    expect(getPref('theme')).toBe('dark');
  });

  it('reads recent as unique text ids', () => {
    connectVanduPrefs({ recent: ['note:a', 4, 'note:a', 'note:b'] });
    expect(recentIds()).toEqual(['note:a', 'note:b']);
  });
});

describe('writing', () => {
  it('hands the whole merged map to the writer and keeps it as the source', async () => {
    const writer = vi.fn<(prefs: PrefMap) => void>();
    connectVanduPrefs({ theme: 'light', 'voice.bookmarks': ['item:1'] }, writer);

    await setPref('calendar.view', 'month');
    expect(getPref('calendar.view')).toBe('month');
    expect(writer).toHaveBeenCalledTimes(1);
    const written = writer.mock.calls[0]?.[0];
    expect(written).toMatchObject({
      theme: 'light',
      deviceName: 'mac',
      'voice.bookmarks': ['item:1'],
      'calendar.view': 'month',
    });

    await updatePref('calendar.view', (view) => (view === 'month' ? 'week' : 'day'));
    expect(getPref('calendar.view')).toBe('week');
    expect(writer.mock.calls[1]?.[0]).toMatchObject({ 'calendar.view': 'week' });
  });

  it('keeps the new value in memory when storing fails', async () => {
    connectVanduPrefs({}, () => Promise.reject(new Error('Disk full')));
    await expect(setPref('vandu.focus', true)).rejects.toThrow('Disk full');
    expect(getPref('vandu.focus')).toBe(true);

    connectVanduPrefs({}, () => {
      throw new Error('Vault is locked');
    });
    await expect(setPref('vandu.focus', false)).rejects.toThrow('Vault is locked');
    expect(getPref('vandu.focus')).toBe(false);
  });

  it('works in memory without a writer', async () => {
    await setPref('lastNote', 'note:x');
    expect(getPref('lastNote')).toBe('note:x');
  });

  it('writes recent and usage together when a page opens', async () => {
    const writer = vi.fn<(prefs: PrefMap) => void>();
    connectVanduPrefs({ recent: ['person:a'], usage: { 'person:b': 2 } }, writer);
    await rememberOpened('person:b');
    expect(writer).toHaveBeenCalledTimes(1);
    expect(getPref('recent')).toEqual(['person:b', 'person:a']);
    expect(getPref('usage')).toEqual({ 'person:b': 3 });
  });
});

describe('the private overlay', () => {
  it('lists the private part of the source', () => {
    connectVanduPrefs({
      theme: 'dark',
      recent: ['note:a'],
      'sidebar.x': 'collapsed',
      lastNote: 'note:a',
    });
    expect(privatePrefs()).toEqual({ recent: ['note:a'], lastNote: 'note:a' });
  });

  it('supplies the private keys of a source kept apart, until it is forgotten', () => {
    connectVanduPrefs({ 'lock.db': true, theme: 'light', recent: ['stale:1'] });
    expect(getPref('recent')).toEqual([]);

    sealPrefs({ theme: 'dark', recent: ['note:a'] });
    expect(getPref('recent')).toEqual(['note:a']);
    expect(getPref('theme')).toBe('light');

    dropPrivatePrefs();
    expect(getPref('recent')).toEqual([]);
  });

  it('shows a private value written while sealed', async () => {
    connectVanduPrefs({ 'lock.db': true });
    sealPrefs({ lastNote: 'note:a' });
    await setPref('lastNote', 'note:b');
    await setPref('recent', ['note:b']);
    expect(getPref('lastNote')).toBe('note:b');
    expect(getPref('recent')).toEqual(['note:b']);
  });
});

describe('reactivity', () => {
  it('re-runs what read a preference when it changes', async () => {
    const seen: unknown[] = [];
    const stop = $effect.root(() => {
      $effect(() => {
        seen.push(getPref('vandu.focus'));
      });
    });
    flushSync();
    await setPref('vandu.focus', true);
    flushSync();
    connectVanduPrefs({ 'vandu.focus': false });
    flushSync();
    stop();
    expect(seen).toEqual([undefined, true, false]);
  });

  it.each<[string, () => Promise<void>]>([
    ['setPref', () => setPref('lastNote', 'note:a')],
    ['updatePref', () => updatePref('recent', (ids) => [...(Array.isArray(ids) ? ids : []), 'x'])],
    ['rememberOpened', () => rememberOpened('note:a')],
  ])('does not make an effect that writes with %s depend on its own write', (_, write) => {
    let runs = 0;
    const stop = $effect.root(() => {
      $effect(() => {
        runs += 1;
        void write();
      });
    });
    flushSync();
    void setPref('theme', 'light');
    flushSync();
    stop();
    expect(runs).toBe(1);
  });
});
