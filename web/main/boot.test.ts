import { describe, expect, it } from 'vitest';
import { NOTES_FEATURE, TODOS_FEATURE, VOICE_FEATURE, CALENDAR_FEATURE } from '../records/index';
import {
  UiRegistry,
  type PageLoader,
  type SectionLoader,
  type SidebarEntry,
  type UiUnit,
} from '../runtime/index';
import { baseSections } from './base-sections';
import { boot, type BootPlan, type VoiceUnit } from './boot';

const load: SectionLoader = () => Promise.reject(new Error('not loaded in these tests'));
const page = (): PageLoader => () => Promise.reject(new Error('not loaded in these tests'));
const entry = (key: string, order: number): SidebarEntry => ({
  key,
  label: key,
  href: `#/${key}`,
  order,
});

function unit(
  feature: UiUnit['feature'],
  log: string[],
  register: UiUnit['register'] = () => undefined,
  sidebar: SidebarEntry[] = [],
): UiUnit {
  return {
    feature,
    name: feature.id,
    icon: feature.id,
    sidebar,
    register: (registry) => {
      log.push(`register ${feature.id} as ${(registry as UiRegistry).unit}`);
      register(registry);
    },
  };
}

function plan(log: string[], overrides: Partial<BootPlan> = {}): BootPlan {
  const registry = new UiRegistry();
  return {
    registry,
    preload: () => log.push('preload'),
    defineFeatures: () => log.push('define and seal'),
    connectOps: () => log.push('setOps'),
    baseSections: baseSections({ activity: load, backlinks: load, todos: load }),
    units: {},
    mount: () => log.push(`mount (section types: ${registry.sections.size})`),
    ...overrides,
  };
}

describe('the boot of the entry module', () => {
  it('runs its steps in order, each feature under its own unit', () => {
    const log: string[] = [];
    const voiceLibrary = page();
    const voice: VoiceUnit = {
      ...unit(VOICE_FEATURE, log, (r) => {
        r.section('note', { key: 'recording', order: 5, label: 'Recording', load });
        r.section('note', { key: 'transcript', order: 12, label: 'Transcript', load });
      }),
      notesPage: voiceLibrary,
    };
    const booted = plan(log, {
      units: {
        voice,
        notes: unit(NOTES_FEATURE, log, (r) => r.page('notes', page())),
        calendar: unit(CALENDAR_FEATURE, log, () => undefined, [entry('calendar', 30)]),
        todos: unit(TODOS_FEATURE, log, () => undefined, [entry('todos', 20)]),
        reminders: (r) => {
          log.push(`reminders as ${(r as UiRegistry).unit}`);
          r.section('person', { key: 'reminders', order: 5, label: 'Reminders', load });
        },
      },
    });
    boot(booted);

    expect(log).toEqual([
      'preload',
      'define and seal',
      'setOps',
      'register todos as todos',
      'register calendar as calendar',
      'register notes as notes',
      'reminders as notes',
      'register voice as voice',
      'mount (section types: 5)',
    ]);
    const { registry } = booted;
    expect(registry.pages.get('notes')).toBe(voiceLibrary);
    expect(registry.sections.get('note')?.map((s) => s.key)).toEqual([
      'recording',
      'activity',
      'backlinks',
    ]);
    expect(registry.sections.get('project')?.map((s) => [s.key, s.order, s.label])).toEqual([
      ['todos', 6, 'Todos'],
      ['activity', 90, 'Activity'],
      ['backlinks', 100, 'Backlinks'],
    ]);
    expect(registry.sections.get('person')?.map((s) => s.key)).toEqual([
      'reminders',
      'activity',
      'backlinks',
    ]);
    expect(registry.nav.map((e) => e.key)).toEqual(['todos', 'calendar']);
  });

  it('lets a feature replace an entry-module section once', () => {
    const log: string[] = [];
    const mine = { key: 'activity', order: 90, label: 'Project activity', load };
    const booted = plan(log, {
      units: { notes: unit(NOTES_FEATURE, log, (r) => r.section('project', mine)) },
    });
    boot(booted);
    expect(booted.registry.sections.get('project')?.[1]).toBe(mine);
  });

  it('never mounts after a registration fault', () => {
    const log: string[] = [];
    const twice = unit(TODOS_FEATURE, log, (r) => {
      r.page('todos', page());
      r.page('todos', page());
    });
    expect(() => boot(plan(log, { units: { todos: twice } }))).toThrow(
      'registry: page "todos" registered twice (unit todos)',
    );
    expect(log.some((line) => line.startsWith('mount'))).toBe(false);
  });

  it('boots with no feature units at all', () => {
    const log: string[] = [];
    const booted = plan(log, { baseSections: baseSections({}) });
    boot(booted);
    expect(log).toEqual(['preload', 'define and seal', 'setOps', 'mount (section types: 0)']);
    expect(booted.registry.pages.size).toBe(0);
  });
});
