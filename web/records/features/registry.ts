import type { TypeDescriptor } from '../types/descriptor';
import type { FeatureDefinition, StatPart, StatPartsProvider, TimelineSource } from './feature';

// Features are defined while the entry module evaluates and sealed before anything looks them up, so a lookup can
// never see half of the features. Every error here is a build fault, thrown synchronously.

const MAX_STAT_PARTS = 4;

export class FeatureRegistry {
  readonly #features: FeatureDefinition[] = [];
  readonly #types = new Map<string, TypeDescriptor>();
  #sealed = false;

  define(feature: FeatureDefinition): void {
    if (this.#sealed) throw new Error(`registry: sealed, "${feature.id}" comes too late`);
    if (this.#features.some((known) => known.id === feature.id)) {
      throw new Error(`registry: feature "${feature.id}" defined twice`);
    }
    const seen = new Set<string>();
    for (const descriptor of feature.types) {
      if (this.#types.has(descriptor.type) || seen.has(descriptor.type)) {
        throw new Error(`registry: type "${descriptor.type}" registered twice (${feature.id})`);
      }
      seen.add(descriptor.type);
    }
    for (const descriptor of feature.types) this.#types.set(descriptor.type, descriptor);
    this.#features.push(feature);
  }

  seal(): void {
    this.#sealed = true;
  }

  get sealed(): boolean {
    return this.#sealed;
  }

  /** Works before the seal: records are read while features are still being defined. */
  typeDef(type: string): TypeDescriptor | undefined {
    return this.#types.get(type);
  }

  features(): readonly FeatureDefinition[] {
    this.#checkSealed();
    return [...this.#features];
  }

  timelines(): TimelineSource[] {
    this.#checkSealed();
    const sources: TimelineSource[] = [];
    for (const feature of this.#features) if (feature.timeline) sources.push(feature.timeline);
    return sources;
  }

  statPartsFor(key: string): StatPartsProvider {
    this.#checkSealed();
    const providers: StatPartsProvider[] = [];
    for (const feature of this.#features) {
      const provider =
        feature.statParts && Object.hasOwn(feature.statParts, key)
          ? feature.statParts[key]
          : undefined;
      if (provider) providers.push(provider);
    }
    return (state, first, second) => {
      const parts: StatPart[] = providers.flatMap((provider) => provider(state, first, second));
      // Array.prototype.sort is stable, so equal orders keep the features' order.
      return parts.sort((a, b) => a.order - b.order).slice(0, MAX_STAT_PARTS);
    };
  }

  #checkSealed(): void {
    if (!this.#sealed) throw new Error('registry: lookup before sealRegistry()');
  }
}

/** The one registry of the document. */
export const featureRegistry = new FeatureRegistry();

export function defineFeature(feature: FeatureDefinition): void {
  featureRegistry.define(feature);
}

export function sealRegistry(): void {
  featureRegistry.seal();
}

export function typeDef(type: string): TypeDescriptor | undefined {
  return featureRegistry.typeDef(type);
}

export function timelines(): TimelineSource[] {
  return featureRegistry.timelines();
}

export function statPartsFor(key: string): StatPartsProvider {
  return featureRegistry.statPartsFor(key);
}

export function definedFeatures(): readonly FeatureDefinition[] {
  return featureRegistry.features();
}
