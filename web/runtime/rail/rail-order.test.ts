import { describe, expect, it } from 'vitest';
import { DEFAULT_RAIL_ORDER, moveRailTool, railStepTarget, readRailOrder } from './rail-order';

const defaults = { top: [...DEFAULT_RAIL_ORDER.top], bottom: [...DEFAULT_RAIL_ORDER.bottom] };

describe('readRailOrder', () => {
  it.each<[string, unknown, { top: string[]; bottom: string[] }]>([
    ['nothing stored', undefined, defaults],
    ['not an object', 'top,bottom', defaults],
    ['a list instead of an object', ['record'], defaults],
    ['a missing list', { top: DEFAULT_RAIL_ORDER.top }, defaults],
    ['a list of something else', { top: [1, 2], bottom: [] }, defaults],
    [
      'a repeated id',
      { top: ['search', 'search'], bottom: ['theme', 'settings', 'lock'] },
      defaults,
    ],
    ['an id repeated across areas', { top: ['theme'], bottom: ['theme'] }, defaults],
    ['an unknown tool', { top: ['search', 'money'], bottom: [] }, defaults],
    ['only search at the top and nothing at the bottom', { top: ['search'], bottom: [] }, defaults],
    [
      'the retired new-tab id among a custom order',
      { top: ['new-tab', 'trash', 'search'], bottom: ['new-tab', 'settings', 'theme', 'lock'] },
      {
        top: [
          'record',
          'recent',
          'bookmarks',
          'recordings',
          'folders',
          'archive',
          'trash',
          'search',
        ],
        bottom: ['settings', 'theme', 'lock'],
      },
    ],
    [
      'a tool moved to the other area stays there',
      {
        top: ['record', 'search', 'recent', 'bookmarks', 'recordings', 'archive', 'trash'],
        bottom: ['folders', 'theme', 'settings', 'lock'],
      },
      {
        top: ['record', 'search', 'recent', 'bookmarks', 'recordings', 'archive', 'trash'],
        bottom: ['folders', 'theme', 'settings', 'lock'],
      },
    ],
    [
      'record kept at the bottom moves to the top, first',
      { top: ['search', 'recent'], bottom: ['record', 'theme'] },
      {
        top: [
          'record',
          'search',
          'recent',
          'bookmarks',
          'recordings',
          'folders',
          'archive',
          'trash',
        ],
        bottom: ['theme', 'settings', 'lock'],
      },
    ],
    [
      'a missing tool goes before the next default tool present',
      { top: ['record', 'search', 'trash', 'recent'], bottom: ['lock', 'theme'] },
      {
        top: [
          'record',
          'search',
          'bookmarks',
          'recordings',
          'folders',
          'archive',
          'trash',
          'recent',
        ],
        bottom: ['settings', 'lock', 'theme'],
      },
    ],
  ])('%s', (_name, stored, expected) => {
    expect(readRailOrder(stored)).toEqual(expected);
  });

  it('hands out a copy of the defaults', () => {
    const order = readRailOrder(null);
    (order.top as string[]).push('x');
    expect(DEFAULT_RAIL_ORDER.top).not.toContain('x');
  });
});

describe('moveRailTool', () => {
  it.each<[string, string, string, string | null, { top: string[]; bottom: string[] } | null]>([
    [
      'before another tool of the same area',
      'trash',
      'top',
      'search',
      {
        top: [
          'record',
          'trash',
          'search',
          'recent',
          'bookmarks',
          'recordings',
          'folders',
          'archive',
        ],
        bottom: ['theme', 'settings', 'lock'],
      },
    ],
    [
      'to the end of the other area',
      'folders',
      'bottom',
      null,
      {
        top: ['record', 'search', 'recent', 'bookmarks', 'recordings', 'archive', 'trash'],
        bottom: ['theme', 'settings', 'lock', 'folders'],
      },
    ],
    ['an unknown tool', 'money', 'top', null, null],
    ['an unknown area', 'trash', 'left', null, null],
    ['before itself', 'trash', 'top', 'trash', null],
    ['the fixed lock tool', 'lock', 'top', null, null],
  ])('%s', (_name, id, area, before, expected) => {
    expect(moveRailTool(DEFAULT_RAIL_ORDER, id, area, before)).toEqual(expected);
  });
});

describe('railStepTarget', () => {
  // Record and search arrive with their features; until then they are not on screen.
  const shown = new Set([
    'recent',
    'bookmarks',
    'recordings',
    'folders',
    'archive',
    'trash',
    'theme',
    'settings',
    'lock',
  ]);
  it.each([
    ['up from the first tool on screen', 'recent', 'up', null],
    ['up', 'bookmarks', 'up', { area: 'top', before: 'recent' }],
    ['down', 'recent', 'down', { area: 'top', before: 'recordings' }],
    ['down to the end', 'archive', 'down', { area: 'top', before: null }],
    ['down from the last', 'trash', 'down', null],
    ['to the bottom area', 'folders', 'other-area', { area: 'bottom', before: 'theme' }],
    ['to the top area', 'settings', 'other-area', { area: 'top', before: null }],
    ['the lock', 'lock', 'up', null],
  ] as const)('%s', (_name, id, step, expected) => {
    expect(railStepTarget(DEFAULT_RAIL_ORDER, shown, id, step)).toEqual(expected);
  });

  it('does not count the lock as the last bottom tool', () => {
    expect(railStepTarget(DEFAULT_RAIL_ORDER, shown, 'settings', 'down')).toBeNull();
  });
});
