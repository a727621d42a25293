import type { AudioSnapshot, VaultStorage } from './vault-storage';
import { type CryptoSource, platformCrypto } from './crypto-source';
import { envelopeText } from './envelope';
import { newVaultKey, type VaultKeyAndSalt } from './keys';
import { VAULT_CHANGED_ELSEWHERE, VAULT_LOCKED } from './messages';
import { checkNewPassphrase } from './passphrase';
import { sealVault, type VaultValidator } from './vault-seal';
import { resealVaultText } from './vault-open';

/** How a passphrase change re-encrypts the stored audio (the audio store provides both). */
export interface AudioRekeying {
  /** The stored index text and chunks, as a backup would carry them. */
  snapshot(): Promise<AudioSnapshot>;
  /** Checks the snapshot under `from`, then re-encrypts the index and every chunk under `to`, same ids. */
  reencrypt(snapshot: AudioSnapshot, from: CryptoKey, to: CryptoKey): Promise<AudioSnapshot>;
}

/** What the session holds after an unlock or a creation. */
export interface HeldVault extends VaultKeyAndSalt {
  /** The `current` text just read or written. */
  expected: string;
  /** Version-1 envelope text still to be kept under `before-orbo-extraction`, if any. */
  legacyText: string | null;
}

/**
 * The vault key while the vault is open, with its salt, the `current` text this window last read or wrote and
 * the pending version-1 text. No key exists before `hold`; `forget` drops every reference (locking then
 * reloads the page, so nothing of the key survives).
 */
export class VaultSession<D> {
  #storage: VaultStorage;
  #validate: VaultValidator<D>;
  #crypto: CryptoSource;
  #held: HeldVault | null = null;

  constructor(
    storage: VaultStorage,
    validate: VaultValidator<D>,
    crypto: CryptoSource = platformCrypto(),
  ) {
    this.#storage = storage;
    this.#validate = validate;
    this.#crypto = crypto;
  }

  hold(vault: HeldVault): void {
    this.#held = { ...vault };
  }

  forget(): void {
    this.#held = null;
  }

  get isOpen(): boolean {
    return this.#held !== null;
  }

  /** The held key and salt (for the audio store and backups), or null while locked. */
  get keyAndSalt(): VaultKeyAndSalt | null {
    return this.#held && { key: this.#held.key, salt: this.#held.salt };
  }

  /** The `current` text this window last read or wrote, or null while locked. */
  get expected(): string | null {
    return this.#held?.expected ?? null;
  }

  #require(): HeldVault {
    if (this.#held === null) throw new Error(VAULT_LOCKED);
    return this.#held;
  }

  /**
   * Seals the document under the held key and salt with a fresh vector and writes it as `current` (compare-
   * and-swap against the expected text), keeping a pending version-1 text on the way. Only a successful write
   * moves the expected text on. The persist function of the local vault store.
   */
  saveVault = async (document: D): Promise<void> => {
    const held = this.#require();
    const text = envelopeText(
      await sealVault(document, held.key, held.salt, {
        validate: this.#validate,
        crypto: this.#crypto,
      }),
    );
    await this.#storage.writeCurrent({ expected: held.expected, text, legacy: held.legacyText });
    if (this.#held === held) {
      held.expected = text;
      held.legacyText = null;
    }
  };

  /** Protection off: the held key opens the vault automatically from now on. The vault is not re-encrypted. */
  async turnProtectionOff(): Promise<void> {
    const held = this.#require();
    await this.#storage.setDeviceAccess(held.expected, { key: held.key, salt: held.salt });
  }

  /**
   * Sets a new passphrase: flushes pending edits, refuses when another window wrote `current` since this one
   * last did, re-encrypts the vault and every audio chunk under a new key and salt, and replaces them in one
   * transaction that also deletes `device-access`. Nothing stored changes on failure. On success the session
   * holds the new key; the caller marks protection on and locks without another flush.
   */
  async rekeyVault(
    newPassphrase: string,
    deps: { flush: () => Promise<void>; audio: AudioRekeying },
  ): Promise<void> {
    // Checked before anything else so that a refused passphrase has no side effects at all.
    checkNewPassphrase(newPassphrase);
    this.#require();
    await deps.flush();
    const held = this.#require();
    const current = await this.#storage.readCurrent();
    if (current !== held.expected) throw new Error(VAULT_CHANGED_ELSEWHERE);
    const next = await newVaultKey(newPassphrase, this.#crypto);
    const text = await resealVaultText(current, held.key, next, {
      validate: this.#validate,
      crypto: this.#crypto,
    });
    const audio = await deps.audio.reencrypt(await deps.audio.snapshot(), held.key, next.key);
    await this.#storage.replaceAll({
      expected: current,
      text,
      audio,
      legacy: held.legacyText,
      deviceAccess: null,
    });
    if (this.#held === held)
      this.#held = { key: next.key, salt: next.salt, expected: text, legacyText: null };
  }
}
