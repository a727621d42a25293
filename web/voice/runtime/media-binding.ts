import type { WorkspaceState } from '../../records/index';
import type { AudioPart, MediaAuthority, MediaFacade, WriteCheck } from '../../vault/index';
import { OWNER_CHANGED } from './messages';
import { RecordingWork } from './recording-work';

// A recording belongs to the vault that was open when it began. The binding remembers that vault's backend,
// storage and media authority; once any of them is replaced (a lock, a closed audio store, another vault) the
// binding is no longer current and every audio call through it fails, so a capture can never write into a vault
// it did not start in.

/** The objects the binding ties itself to, read afresh on every check. */
export interface MediaSource {
  readonly backend: object;
  readonly storage: object | null;
  readonly authority: MediaAuthority | null;
}

export class MediaBinding {
  readonly #bound: MediaSource & { readonly authority: MediaAuthority };
  readonly #read: () => MediaSource | null;
  /** Status changes of recovery; admitted only while the binding is current. */
  readonly admitted: RecordingWork;
  /** The finalisation of every segment recorded under this binding. */
  readonly segments = new RecordingWork();
  /** Errors reported during this binding's recordings. */
  readonly errors: unknown[] = [];
  /** The recovery run for this binding, once begun. */
  recovery: Promise<void> | null = null;
  readonly media: MediaFacade;

  private constructor(
    bound: MediaSource & { readonly authority: MediaAuthority },
    read: () => MediaSource | null,
  ) {
    this.#bound = bound;
    this.#read = read;
    this.admitted = new RecordingWork(() => this.current());
    this.media = this.#guardedMedia(bound.authority.media);
  }

  /** A binding to what `read` gives now; null without a storage or a media authority. */
  static bind(read: () => MediaSource | null): MediaBinding | null {
    const source = read();
    if (!source || !source.storage || !source.authority) return null;
    return new MediaBinding({ ...source, authority: source.authority }, read);
  }

  current(): boolean {
    const now = this.#read();
    const bound = this.#bound;
    return (
      now !== null &&
      now.backend === bound.backend &&
      now.storage === bound.storage &&
      now.authority !== null &&
      now.authority.epoch === bound.authority.epoch &&
      now.authority.media === bound.authority.media
    );
  }

  /** The workspace state of the bound vault, or null once the binding is no longer current. */
  state(): WorkspaceState | null {
    if (!this.current()) return null;
    return this.#read()?.authority?.state ?? null;
  }

  /** Throws "Recording owner changed" unless the binding is current. */
  assertCurrent(): void {
    if (!this.current()) throw new Error(OWNER_CHANGED);
  }

  #guardedMedia(media: MediaFacade): MediaFacade {
    const checked =
      (check?: WriteCheck): WriteCheck =>
      () => {
        this.assertCurrent();
        check?.();
      };
    const guard = <T>(work: () => Promise<T>): Promise<T> => {
      try {
        this.assertCurrent();
      } catch (error) {
        return Promise.reject(error instanceof Error ? error : new Error(OWNER_CHANGED));
      }
      return work();
    };
    return {
      recordings: () => guard(() => media.recordings()),
      put: (recording, seg, n, bytes, check) =>
        guard(() => media.put(recording, seg, n, bytes, checked(check))),
      drop: (recording, seg, check) => guard(() => media.drop(recording, seg, checked(check))),
      get: (recording, seg, n) => guard(() => media.get(recording, seg, n)),
      list: (recording): Promise<AudioPart[]> => guard(() => media.list(recording)),
    };
  }
}
