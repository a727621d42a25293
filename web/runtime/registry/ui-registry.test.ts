import { describe, expect, it, vi } from 'vitest';
import { buildState, type StoredRecord } from '../../records/index';
import type { ActionRecord, ComponentModule, SectionProps, SectionRecord } from './types';
import { UiRegistry } from './ui-registry';

const neverLoaded = (): Promise<ComponentModule<SectionProps>> =>
  Promise.reject(new Error('not loaded in these tests'));
const pageLoader = () => Promise.reject(new Error('not loaded in these tests'));

function section(key: string, order: number, extra: Partial<SectionRecord> = {}): SectionRecord {
  return { key, order, label: key, load: neverLoaded, ...extra };
}

function record(type: string, extra: Record<string, unknown> = {}): StoredRecord {
  return { id: `${type}:x`, type, slug: 'x', ...extra };
}

const noteItem = (extra: Record<string, unknown> = {}) =>
  record('item', { body: { folder: 'folder:notes-inbox' }, ...extra });

const action = (id: string): ActionRecord => ({ id, label: id, run: () => undefined });

describe('keyed registrations', () => {
  it('refuses a second page under a feature unit, naming the page and the unit', () => {
    const registry = new UiRegistry();
    registry.setUnit('todos');
    registry.page('todos', pageLoader);
    expect(() => registry.page('todos', pageLoader)).toThrow(
      'registry: page "todos" registered twice (unit todos)',
    );
  });

  it('lets one later unit replace a "b1" default, and only once', () => {
    const registry = new UiRegistry();
    const first = () => pageLoader();
    const second = () => pageLoader();
    registry.page('notes', first);
    expect(registry.soft.has('page:notes')).toBe(true);
    registry.setUnit('notes');
    registry.page('notes', second);
    expect(registry.pages.get('notes')).toBe(second);
    expect(registry.soft.has('page:notes')).toBe(false);
    registry.setUnit('voice');
    expect(() => registry.page('notes', first)).toThrow(
      'registry: page "notes" registered twice (unit voice)',
    );
  });

  it('lets "b1" registrations replace each other freely', () => {
    const registry = new UiRegistry();
    for (let i = 0; i < 3; i += 1) registry.derive('count', () => i);
    expect(registry.value('count', buildState([]), '2026-03-05T10:00:00')).toBe(2);
  });

  it.each([
    ['command', (r: UiRegistry) => r.command({ id: 'go.x', label: 'X', run: () => undefined })],
    [
      'footer',
      (r: UiRegistry) => r.footer({ key: 'go.x', order: 1, row: 'tools', load: pageLoader }),
    ],
    ['settings', (r: UiRegistry) => r.settings({ key: 'go.x' })],
    ['importer', (r: UiRegistry) => r.importer({ key: 'go.x' })],
    ['dropTarget', (r: UiRegistry) => r.dropTarget({ id: 'go.x' })],
    ['fileTarget', (r: UiRegistry) => r.fileTarget({ id: 'go.x' })],
    ['sheet', (r: UiRegistry) => r.sheet('go.x', pageLoader)],
    ['inboxRow', (r: UiRegistry) => r.inboxRow('go.x', pageLoader)],
    ['terminal', (r: UiRegistry) => r.terminal('go.x', {})],
    ['backend', (r: UiRegistry) => r.backend('go.x', {})],
    ['block', (r: UiRegistry) => r.block('go.x', {})],
  ])('keys a %s registration and names its kind when repeated', (kind, register) => {
    const registry = new UiRegistry();
    registry.setUnit('calendar');
    register(registry);
    expect(() => register(registry)).toThrow(
      `registry: ${kind} "go.x" registered twice (unit calendar)`,
    );
  });

  it('keeps kinds apart: a page and a sheet may share a key', () => {
    const registry = new UiRegistry();
    registry.setUnit('todos');
    registry.page('todo', pageLoader);
    expect(() => registry.sheet('todo', pageLoader)).not.toThrow();
  });
});

describe('sections', () => {
  it('replaces a "b1" section in place once, then refuses a third registration', () => {
    const registry = new UiRegistry();
    registry.section('project', section('first', 5));
    registry.section('project', section('activity', 90));
    registry.section('project', section('last', 90));
    registry.setUnit('notes');
    const replacement = section('activity', 90, { label: 'Mine' });
    registry.section('project', replacement);
    expect(registry.sections.get('project')?.map((s) => s.key)).toEqual([
      'first',
      'activity',
      'last',
    ]);
    expect(registry.sections.get('project')?.[1]).toBe(replacement);
    expect(() => registry.section('project', section('activity', 90))).toThrow(
      'registry: section "project/activity" registered twice (unit notes)',
    );
  });

  it('sorts each type by order, keeping equal orders in registration order', () => {
    const registry = new UiRegistry();
    registry.setUnit('notes');
    registry.section('note', section('c', 100));
    registry.section('note', section('a', 10));
    registry.section('note', section('b', 10));
    registry.section('person', section('z', 1));
    expect(registry.sections.get('note')?.map((s) => s.key)).toEqual(['a', 'b', 'c']);
  });

  it('gives a note item the sections whose condition holds; the record type decides', () => {
    const registry = new UiRegistry();
    registry.setUnit('voice');
    registry.section('note', section('body', 10));
    registry.section(
      'note',
      section('recording', 5, { when: (r) => typeof r.audio === 'object' && r.audio !== null }),
    );
    registry.section('note', section('transcript', 12));
    registry.removeSection('note', 'transcript');
    expect(registry.sectionsFor(noteItem(), {}).map((s) => s.key)).toEqual(['body']);
    expect(
      registry.sectionsFor(noteItem({ audio: { status: 'done' } }), {}).map((s) => s.key),
    ).toEqual(['recording', 'body']);
    expect(registry.sectionsFor(record('person'), {})).toEqual([]);
  });
});

describe('actions', () => {
  it('answers nothing for lazy actions until they are loaded, then delegates; loads once', async () => {
    const registry = new UiRegistry();
    const loader = vi.fn(() => Promise.resolve(() => [action('reminder.add')]));
    registry.actionsLazy('person', loader);
    expect(registry.actionsFor(record('person'), {})).toEqual([]);
    await registry.loadActions('person');
    await registry.loadActions('person');
    expect(registry.actionsFor(record('person'), {}).map((a) => a.id)).toEqual(['reminder.add']);
    expect(loader).toHaveBeenCalledTimes(1);
  });

  it('concatenates providers in order and drops one that throws', () => {
    const registry = new UiRegistry();
    registry.actions('note', () => [action('a')]);
    registry.actions('note', () => {
      throw new Error('broken');
    });
    registry.actions('note', (r) => [action(`b-${r.slug}`)]);
    expect(registry.actionsFor(noteItem(), {}).map((a) => a.id)).toEqual(['a', 'b-x']);
  });

  it('tries a lazy loader again after it failed', async () => {
    const registry = new UiRegistry();
    const loader = vi
      .fn<() => Promise<() => ActionRecord[]>>()
      .mockRejectedValueOnce(new Error('chunk failed'))
      .mockResolvedValueOnce(() => [action('again')]);
    registry.actionsLazy('org', loader);
    await expect(registry.loadActions('org')).rejects.toThrow('chunk failed');
    await registry.loadActions('org');
    expect(registry.actionsFor(record('org'), {}).map((a) => a.id)).toEqual(['again']);
  });

  it('resolves at once for a type without lazy actions', async () => {
    await expect(new UiRegistry().loadActions('place')).resolves.toBeUndefined();
  });
});

describe('sidebar', () => {
  const entry = (key: string, order: number) => ({ key, label: key, href: `#/${key}`, order });

  it('sorts entries by order', () => {
    const registry = new UiRegistry();
    registry.sidebar([entry('notes', 50), entry('todos', 20)]);
    registry.sidebar([entry('calendar', 30)]);
    expect(registry.nav.map((e) => e.key)).toEqual(['todos', 'calendar', 'notes']);
  });

  it('refuses a repeated key even under "b1"', () => {
    const registry = new UiRegistry();
    registry.sidebar([entry('todos', 20)]);
    expect(() => registry.sidebar([entry('todos', 21)])).toThrow(
      'registry: sidebar "todos" registered twice (unit b1)',
    );
  });
});

describe('value', () => {
  it('computes once per state object and minute; null without a derive', () => {
    const registry = new UiRegistry();
    const derive = vi.fn((_state: unknown, now: string) => now);
    registry.setUnit('todos');
    registry.derive('due', derive);
    const state = buildState([]);
    expect(registry.value('due', state, '2026-03-05T10:00:00')).toBe('2026-03-05T10:00:00');
    expect(registry.value('due', state, '2026-03-05T10:00:59')).toBe('2026-03-05T10:00:00');
    expect(derive).toHaveBeenCalledTimes(1);
    expect(registry.value('due', state, '2026-03-05T10:01:00')).toBe('2026-03-05T10:01:00');
    expect(registry.value('due', buildState([]), '2026-03-05T10:01:00')).toBe(
      '2026-03-05T10:01:00',
    );
    expect(derive).toHaveBeenCalledTimes(3);
    expect(registry.value('missing', state, '2026-03-05T10:00:00')).toBeNull();
  });
});
