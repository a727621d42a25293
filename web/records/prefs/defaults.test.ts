import { describe, expect, it } from 'vitest';
import { isPublicPref, mergePrefs, prefDefaults, privatePart, publicPart } from './defaults';

describe('isPublicPref', () => {
  it.each([
    ['theme', true],
    ['panes', true],
    ['deviceName', true],
    ['dnd.touch', true],
    ['amounts.hidden', true],
    ['sidebar.business', true],
    ['sidebar.anything', true],
    ['lock.db', true],
    ['lock.after', true],
    ['recent', false],
    ['usage', false],
    ['vandu.focus', false],
    ['vandu.sidebar', false],
    ['voice.bookmarks', false],
    ['sidebar', false],
    ['lock', false],
    ['locked', false],
    ['themes', false],
  ])('%s → %s', (key, expected) => expect(isPublicPref(key)).toBe(expected));
});

describe('mergePrefs', () => {
  it('gives the defaults for keys nobody stored', () => {
    const merged = mergePrefs({}, {});
    expect(merged).toEqual({
      theme: 'dark',
      'sidebar.business': 'expanded',
      trees: {},
      terminal: { open: false },
      recent: [],
      usage: {},
      deviceName: 'mac',
      collapsed: {},
      panes: {},
      'sidebar.realestate': 'expanded',
      'todos.layout': {},
      'todos.group': {},
    });
    expect(merged['calendar.view']).toBeUndefined();
  });

  it('lets the source override defaults and the overlay override the source', () => {
    const merged = mergePrefs(
      { theme: 'light', recent: ['note:a'], 'calendar.view': 'week' },
      { recent: ['note:b'] },
    );
    expect(merged.theme).toBe('light');
    expect(merged['calendar.view']).toBe('week');
    expect(merged.recent).toEqual(['note:b']);
  });

  it('reads only the public part of a source kept apart from the vault', () => {
    const merged = mergePrefs(
      { 'lock.db': true, theme: 'light', recent: ['note:a'], 'sidebar.x': 1 },
      {},
    );
    expect(merged.theme).toBe('light');
    expect(merged['sidebar.x']).toBe(1);
    expect(merged.recent).toEqual([]);
  });

  it('hands out fresh default objects', () => {
    (mergePrefs({}, {}).usage as Record<string, number>)['note:a'] = 3;
    expect(prefDefaults().usage).toEqual({});
    expect(mergePrefs({}, {}).usage).toEqual({});
  });
});

describe('public and private parts', () => {
  const prefs = { theme: 'dark', panes: {}, 'lock.db': true, recent: ['x:1'], 'vandu.rail': {} };
  it('splits a map by key', () => {
    expect(publicPart(prefs)).toEqual({ theme: 'dark', panes: {}, 'lock.db': true });
    expect(privatePart(prefs)).toEqual({ recent: ['x:1'], 'vandu.rail': {} });
  });
});
