import { messageOf } from '../../records/index';
import { openMenu, type RecordingControl } from '../../runtime/index';
import type { RecordingRuntime } from '../runtime/index';
import { RECORD_MENU, recordMenuItems, recordMenuPoint, returningFocus } from './record-menu';

// The voice controls' one way to the recording runtime. The runtime is a module of its own, loaded the first time
// anything records and once the workspace is ready (to recover what an earlier document left unfinished); until
// then every control reads the recording as idle.

export interface VoiceControlsOptions {
  /** Loads the runtime module and builds the document's runtime (once). */
  readonly load: () => Promise<RecordingRuntime>;
  readonly go: (route: string) => void;
  /** Saves pending edits before the workspace moves to the recording. */
  readonly flush: () => Promise<void>;
  readonly closeSettings: () => void;
  readonly toastError: (text: string) => void;
  readonly toastInfo?: (text: string) => void;
  /** Measures the audio space left, for starts from the library's record buttons. */
  readonly measure?: () => Promise<{ readonly remaining: number }>;
}

export const AUDIO_FULL_AT_START =
  'Audio storage is full. Back up and remove recordings before starting.';
export const AUDIO_LOW_AT_START =
  'Less than 5 MiB audio space remains. Review Recording health & space before a long capture.';
const LOW_AUDIO_SPACE = 5_242_880;

export class VoiceControls {
  #runtime = $state.raw<RecordingRuntime | null>(null);
  #loading: Promise<RecordingRuntime> | null = null;
  readonly #options: VoiceControlsOptions;

  constructor(options: VoiceControlsOptions) {
    this.#options = options;
  }

  /** The runtime once loaded. */
  get runtime(): RecordingRuntime | null {
    return this.#runtime;
  }

  get phase(): 'idle' | 'recording' | 'paused' {
    return this.#runtime?.rec.phase ?? 'idle';
  }

  get live(): boolean {
    return this.phase !== 'idle';
  }

  load(): Promise<RecordingRuntime> {
    this.#loading ??= this.#options.load().then(
      (runtime) => {
        this.#runtime = runtime;
        return runtime;
      },
      (error: unknown) => {
        this.#loading = null;
        throw error;
      },
    );
    return this.#loading;
  }

  /** Idle: start a voice memo. Live: go to the recording and focus its bar. */
  async record(): Promise<boolean> {
    if (this.live) return this.goToLive();
    return (await this.load()).start('memo');
  }

  /** Starts from the library's record buttons: the audio space is measured first. */
  async startChecked(kind: 'memo' | 'meeting'): Promise<boolean> {
    const measure = this.#options.measure;
    if (measure) {
      let remaining: number;
      try {
        remaining = (await measure()).remaining;
      } catch (error) {
        this.#options.toastError(messageOf(error));
        return false;
      }
      if (remaining <= 0) {
        this.#options.toastError(AUDIO_FULL_AT_START);
        return false;
      }
      if (remaining < LOW_AUDIO_SPACE) this.#options.toastInfo?.(AUDIO_LOW_AT_START);
    }
    return kind === 'meeting' ? this.recordMeeting() : (await this.load()).start('memo');
  }

  async recordMeeting(): Promise<boolean> {
    return (await this.load()).startMeeting();
  }

  /** Opens the Record menu; while a recording is live, focuses its bar instead. */
  openRecordMenu(view: Window): void {
    if (this.live) {
      this.#runtime?.focusBar();
      return;
    }
    const restore = returningFocus(view.document);
    openMenu(
      recordMenuPoint(view.innerWidth),
      recordMenuItems({
        memo: async () => {
          if (await this.record()) restore();
        },
        meeting: () => this.recordMeeting(),
      }),
      RECORD_MENU,
    );
  }

  /** Opens the live recording's page (after saving pending edits) and focuses its bar. */
  async goToLive(): Promise<boolean> {
    const runtime = this.#runtime;
    const route = runtime?.liveRoute();
    if (!runtime || !route) return false;
    try {
      await this.#options.flush();
    } catch (error) {
      this.#options.toastError(messageOf(error));
      return false;
    }
    this.#options.closeSettings();
    this.#options.go(route);
    // The page loads after the move; its bar takes the focus when it registers.
    await Promise.resolve();
    return runtime.rec.focusWhenShown();
  }

  /** Recovers unfinished recordings of the vault now open. */
  async recover(): Promise<void> {
    await (await this.load()).recover();
  }

  /** What the workspace flush asks before a lock, a close or a hidden window. */
  control(): RecordingControl {
    return {
      cancelPendingStart: () => this.#runtime?.cancelPendingStart(),
      active: () => this.live,
      stopAndSave: () => this.#runtime?.stop() ?? Promise.resolve(),
      recording: () => this.phase === 'recording',
    };
  }

  /**
   * Watches the workspace: recovery each time it becomes ready, and the move to every recording that becomes
   * live. Returns the function that stops watching.
   */
  watch(ready: () => boolean): () => void {
    let followed: string | null = null;
    return $effect.root(() => {
      $effect(() => {
        if (ready()) void this.recover().catch(() => undefined);
      });
      $effect(() => {
        const id = this.#runtime?.rec.id ?? null;
        if (id !== null && id !== followed) void this.goToLive();
        followed = id;
      });
    });
  }
}
