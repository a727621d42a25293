// What the renderers need to know about the records that mentions name: resolved once per state through the
// shared lookup tables, and the create offers of names that resolve to nothing.

import {
  displayTitle,
  recordById,
  resolveLink,
  routeOf,
  shortName,
  type WorkspaceState,
} from '../../records';
import type { Inline } from '../markdown';

export interface ResolvedReference {
  readonly id: string;
  /** The record's route. */
  readonly href: string;
  readonly title: string;
  /** What a mention shows after "@". */
  readonly short: string;
}

export type ReferenceResolver = (key: string) => ResolvedReference | null;

export type OfferType = 'note' | 'person' | 'project' | 'place';

export interface CreateOffer {
  readonly label: string;
  readonly type: OfferType;
  readonly title: string;
}

/** Resolves keys against one state; answers are kept, since a body names the same record many times. */
export function stateResolver(state: WorkspaceState): ReferenceResolver {
  const known = new Map<string, ResolvedReference | null>();
  return (key) => {
    const cached = known.get(key);
    if (cached !== undefined) return cached;
    const record = recordById(state, resolveLink(state, key));
    const resolved = record
      ? {
          id: record.id,
          href: routeOf(record, state),
          title: displayTitle(record, state),
          short: shortName(record) || displayTitle(record, state),
        }
      : null;
    known.set(key, resolved);
    return resolved;
  };
}

/** The name with its first letter in upper case, by Slovenian rules. */
export function capitalised(name: string): string {
  const first = name.codePointAt(0);
  if (first === undefined) return name;
  const letter = String.fromCodePoint(first);
  return letter.toLocaleUpperCase('sl') + name.slice(letter.length);
}

/** The records an unresolved reference offers to create. */
export function createOffers(node: Inline): CreateOffer[] {
  switch (node.kind) {
    case 'wikilink':
      return [{ label: `Create note '${node.target}'`, type: 'note', title: node.target }];
    case 'mention': {
      const name = capitalised(node.handle);
      return [{ label: `Create person '${name}'`, type: 'person', title: name }];
    }
    case 'tag': {
      const name = capitalised(node.tag);
      return [
        { label: `Create project '${name}'`, type: 'project', title: name },
        { label: `Create place '${name}'`, type: 'place', title: name },
      ];
    }
    default:
      return [];
  }
}
