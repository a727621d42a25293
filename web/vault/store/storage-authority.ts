// The document's storage authority: the one open store through which workspace data is read and written.
// The local vault store registers itself when its backend starts and unregisters when it closes; readers such
// as note drafts and the recording runtime name their channel after it so that data of another vault never
// mixes with this one's. A slot rather than a parameter: those readers follow the vault across unlocks through
// `onStorageAuthorityChange`, and with none registered they see null and keep nothing.

export interface StorageAuthority<S = unknown> {
  readonly kind: 'local';
  readonly name: string;
  readonly storage: S;
  /** Choosing another storage is not possible: always fails with "Encrypted storage is fixed". */
  use(): never;
  /** Resolves when every queued write has finished. */
  idle(): Promise<void>;
}

let current: StorageAuthority | null = null;
const listeners = new Set<(authority: StorageAuthority | null) => void>();

function announce(): void {
  for (const listener of [...listeners]) listener(current);
}

export function registerStorageAuthority(authority: StorageAuthority): void {
  if (current === authority) return;
  current = authority;
  announce();
}

/** Unregisters the authority if it is still the registered one. */
export function unregisterStorageAuthority(authority: StorageAuthority): void {
  if (current !== authority) return;
  current = null;
  announce();
}

export function currentStorageAuthority(): StorageAuthority | null {
  return current;
}

/** Told whenever another authority (or none) is registered; returns the unsubscriber. */
export function onStorageAuthorityChange(
  listener: (authority: StorageAuthority | null) => void,
): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}
