import type { Actor } from './types';

// Who acts, and how an actor is written into `createdBy`, `updatedBy` and activity entries. The one source of the
// owner's name and of the device name used when the preference holds none.

export const OWNER = 'tamsel';
export const RULE = 'rule';
export const IMPORT = 'import';
export const MANUAL = 'manual';
export const DEFAULT_DEVICE = 'mac';

/** `tamsel/cli` on the command line, `tamsel@<device>` elsewhere, and `who` itself for every other actor. */
export function actorLabel(actor: Actor): string {
  if (actor.who !== OWNER) return actor.who;
  const device = actor.device ? actor.device : DEFAULT_DEVICE;
  return device === 'cli' ? `${OWNER}/cli` : `${OWNER}@${device}`;
}

export function isOwner(actor: Actor): boolean {
  return actor.who === OWNER;
}
