import { currentStorageAuthority } from '../../vault/index';
import { DraftRegistry } from './draft-registry.svelte';

// The document's one registry of note drafts. Drafts name their channel after the open vault's storage authority,
// so text typed in one vault is never shown or saved in another after a lock and unlock.

export function storageChannel(): string | null {
  const authority = currentStorageAuthority();
  return authority ? `${authority.kind}:${authority.name}` : null;
}

export const noteDrafts = new DraftRegistry(storageChannel);
