import { describe, expect, it } from 'vitest';
import type { WorkspaceState } from '../model/record';
import { buildState } from '../state/state';
import { PERSON_TYPE } from '../types/descriptors';
import { KERNEL_FEATURE, workspaceFeatures } from './definitions';
import type { FeatureDefinition, StatPart, TimelineSource } from './feature';
import { FeatureRegistry, typeDef } from './registry';
import './kernel';

function registryWithAll(sources: Parameters<typeof workspaceFeatures>[0] = {}): FeatureRegistry {
  const registry = new FeatureRegistry();
  for (const feature of [KERNEL_FEATURE, ...workspaceFeatures(sources)]) registry.define(feature);
  return registry;
}

describe('feature definitions of this build', () => {
  it('define the ten features in order, each type once', () => {
    const registry = registryWithAll();
    registry.seal();
    const features = registry.features();
    expect(features.map((f) => f.id)).toEqual([
      'kernel',
      'inbox',
      'todos',
      'calendar',
      'notes',
      'wiki',
      'people',
      'projects',
      'real-estate',
      'voice',
    ]);
    expect(features.map((f) => f.types.map((t) => t.type).join(','))).toEqual([
      'item,folder,proposal,mark,settings',
      '',
      'todo',
      'event',
      'note',
      'topic',
      'person,org',
      'project',
      'place',
      'transcript',
    ]);
    expect(registry.typeDef('org')?.label).toBe('Organization');
  });

  it('attach the timeline sources to todos and calendar, in definition order', () => {
    const todos: TimelineSource = () => [];
    const calendar: TimelineSource = () => [];
    const registry = registryWithAll({ calendar, todos });
    registry.seal();
    expect(registry.timelines()).toEqual([todos, calendar]);
  });

  it('the record module defines the kernel when it loads', () => {
    expect(typeDef('item')?.label).toBe('Item');
    expect(typeDef('settings')?.kind).toBe('system');
  });
});

describe('FeatureRegistry', () => {
  const feature = (id: string, extra: Partial<FeatureDefinition> = {}): FeatureDefinition => ({
    id,
    depends: [],
    vault: id,
    types: [],
    ...extra,
  });

  it.each<[string, (registry: FeatureRegistry) => void, string]>([
    [
      'a feature after the seal',
      (r) => {
        r.seal();
        r.define(feature('late'));
      },
      'registry: sealed, "late" comes too late',
    ],
    [
      'a repeated feature id',
      (r) => {
        r.define(feature('a'));
        r.define(feature('a'));
      },
      'registry: feature "a" defined twice',
    ],
    [
      'a type owned by another feature',
      (r) => {
        r.define(feature('a', { types: [PERSON_TYPE] }));
        r.define(feature('b', { types: [PERSON_TYPE] }));
      },
      'registry: type "person" registered twice (b)',
    ],
    [
      'a type listed twice by one feature',
      (r) => r.define(feature('a', { types: [PERSON_TYPE, PERSON_TYPE] })),
      'registry: type "person" registered twice (a)',
    ],
    ['timelines before the seal', (r) => r.timelines(), 'registry: lookup before sealRegistry()'],
    [
      'statPartsFor before the seal',
      (r) => r.statPartsFor('x'),
      'registry: lookup before sealRegistry()',
    ],
    ['features before the seal', (r) => r.features(), 'registry: lookup before sealRegistry()'],
  ])('refuses %s', (_name, act, message) => {
    expect(() => act(new FeatureRegistry())).toThrow(message);
  });

  it('a refused feature leaves no types behind', () => {
    const registry = new FeatureRegistry();
    registry.define(feature('a', { types: [PERSON_TYPE] }));
    expect(() =>
      registry.define(feature('b', { types: [{ ...PERSON_TYPE, type: 'x' }, PERSON_TYPE] })),
    ).toThrow();
    expect(registry.typeDef('x')).toBeUndefined();
  });

  it('answers typeDef before the seal', () => {
    const registry = new FeatureRegistry();
    registry.define(feature('a', { types: [PERSON_TYPE] }));
    expect(registry.typeDef('person')).toBe(PERSON_TYPE);
    expect(registry.typeDef('org')).toBeUndefined();
  });

  it('statPartsFor joins every provider of the key, sorts by order and keeps four', () => {
    const parts =
      (...orders: number[]) =>
      () =>
        orders.map((order): StatPart => ({ order, from: order }));
    const registry = new FeatureRegistry();
    registry.define(feature('a', { statParts: { money: parts(5, 1, 9) } }));
    registry.define(feature('b', { statParts: { money: parts(3, 1), other: parts(0) } }));
    registry.define(feature('c'));
    registry.seal();
    const state: WorkspaceState = buildState([]);
    const result = registry.statPartsFor('money')(state, null, null);
    expect(result.map((p) => p.order)).toEqual([1, 1, 3, 5]);
    expect(registry.statPartsFor('none')(state, null, null)).toEqual([]);
  });
});
