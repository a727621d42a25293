import { messageOf } from '../../records/index';
import { audioRekeying } from '../audio/audio-backup';
import type { CryptoSource } from '../crypto/crypto-source';
import { PROTECTION_CHANGE_FAILED, PROTECTION_ON_FAILED, PROTECTION_TITLE } from './messages';
import type { PassphrasePrompt } from './passphrase-prompt.svelte';
import type { RootStatus } from './root-status.svelte';
import type { VaultAccess } from './vault-access.svelte';

export interface ProtectionPorts {
  /** The mounted workspace's flush. */
  flush(): Promise<void>;
  crypto?: CryptoSource;
}

/**
 * Password protection: the settings switch and the rail's lock tool. Turning it on re-encrypts the vault and its
 * audio under a new passphrase and locks; turning it off stores the device key beside the vault.
 */
export class ProtectionSwitch {
  #saving = $state(false);
  #error = $state('');

  readonly #access: VaultAccess;
  readonly #status: RootStatus;
  readonly #prompt: PassphrasePrompt;
  readonly #ports: ProtectionPorts;

  constructor(
    access: VaultAccess,
    status: RootStatus,
    prompt: PassphrasePrompt,
    ports: ProtectionPorts,
  ) {
    this.#access = access;
    this.#status = status;
    this.#prompt = prompt;
    this.#ports = ports;
  }

  /** The settings page's privacy row is saving. */
  get saving(): boolean {
    return this.#saving;
  }

  /** The settings page's privacy row failed with this text. */
  get error(): string {
    return this.#error;
  }

  /** The settings switch. */
  async set(on: boolean): Promise<void> {
    const access = this.#access;
    const status = this.#status;
    if (!access.unlocked || status.busy || on === access.protected) return;
    this.#error = '';
    if (on) {
      const passphrase = await this.#prompt.ask(PROTECTION_TITLE);
      if (passphrase === null) return;
      this.#saving = true;
      try {
        await this.#turnOn(passphrase);
      } catch (error) {
        this.#error = messageOf(error, PROTECTION_CHANGE_FAILED);
      } finally {
        this.#saving = false;
      }
      return;
    }
    status.setBusy(true);
    this.#saving = true;
    try {
      await this.#ports.flush();
      await access.session.turnProtectionOff();
      access.markProtected(false);
    } catch (error) {
      this.#error = messageOf(error, PROTECTION_CHANGE_FAILED);
    } finally {
      this.#saving = false;
      status.setBusy(false);
    }
  }

  /** The rail's lock tool: locks, or without protection sets it up (which locks). */
  async railLock(): Promise<void> {
    if (this.#status.busy) return;
    if (this.#access.protected) return this.#access.lock();
    const passphrase = await this.#prompt.ask(PROTECTION_TITLE);
    if (passphrase === null) return;
    try {
      await this.#turnOn(passphrase);
    } catch (error) {
      this.#status.fail(messageOf(error, PROTECTION_ON_FAILED));
    }
  }

  /** Re-encrypts the vault and its audio under the new passphrase, then locks without another flush. */
  async #turnOn(passphrase: string): Promise<void> {
    const access = this.#access;
    const status = this.#status;
    if (status.busy) return;
    const audio = access.audio;
    if (audio === null) throw new Error(PROTECTION_CHANGE_FAILED);
    status.setBusy(true);
    try {
      await access.session.rekeyVault(passphrase, {
        flush: () => this.#ports.flush(),
        audio: audioRekeying(audio, this.#ports.crypto),
      });
      access.markProtected(true);
      await access.lock(true);
    } finally {
      status.setBusy(false);
    }
  }
}
