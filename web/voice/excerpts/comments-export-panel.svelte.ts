import { bodyOf, type WorkspaceState } from '../../records/index';
import { commentsExport, commentsFile, type CommentsFormat } from './comments-export';

// The comments export panel's state: the format, the acknowledgement, a busy flag and the last error.

export const RECORDING_GONE = 'Recording no longer exists';
export const STILL_RECOVERABLE = ' Any unsaved comment remains recoverable.';

export interface CommentsExportPorts {
  readonly state: () => WorkspaceState | null;
  readonly flush: () => Promise<void>;
  readonly download: (blob: Blob, name: string) => Promise<void>;
}

export class CommentsExportPanel {
  #format = $state<CommentsFormat>('markdown');
  #acknowledged = $state(false);
  #busy = $state(false);
  #error = $state('');
  readonly #ports: CommentsExportPorts;

  constructor(ports: CommentsExportPorts) {
    this.#ports = ports;
  }

  get format(): CommentsFormat {
    return this.#format;
  }
  get acknowledged(): boolean {
    return this.#acknowledged;
  }
  get busy(): boolean {
    return this.#busy;
  }
  get error(): string {
    return this.#error;
  }

  setFormat(value: CommentsFormat): void {
    this.#format = value;
  }
  acknowledge(value: boolean): void {
    this.#acknowledged = value;
  }

  canDownload(live: boolean): boolean {
    return this.#acknowledged && !this.#busy && !live;
  }

  async download(recordId: string): Promise<void> {
    if (this.#busy || !this.#acknowledged) return;
    this.#busy = true;
    this.#error = '';
    try {
      await this.#ports.flush();
      const state = this.#ports.state();
      const record = state?.recs.get(recordId);
      if (!state || !record) throw new Error(RECORDING_GONE);
      const format = this.#format;
      const file = commentsFile(format);
      const text = commentsExport(record, bodyOf(state, recordId), format);
      await this.#ports.download(new Blob([text], { type: file.type }), file.name);
      this.#acknowledged = false;
    } catch (error) {
      this.#error = `${error instanceof Error ? error.message : String(error)}${STILL_RECOVERABLE}`;
    } finally {
      this.#busy = false;
    }
  }
}
