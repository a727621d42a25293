import type { StoredRecord } from '../../records/index';
import type { ActionRecord } from '../../runtime/index';
import { isRecording, isTrashed } from './library-recordings';
import { PURGE_BUTTON, PURGE_ONE_QUESTION, PURGE_ONE_TEXT, STOP_FIRST } from './library-texts';

// The actions a recording's own page offers: to Trash, or from Trash back or away for good.

export interface RecordingActionPorts {
  readonly liveId: () => string | null;
  readonly flush: () => Promise<void>;
  /** Runs the operation; whether it was applied (a refusal has been shown as an error toast). */
  readonly dispatch: (op: string, args: Readonly<Record<string, unknown>>) => Promise<unknown>;
  readonly confirm: (request: {
    readonly title: string;
    readonly text: string;
    readonly confirm: string;
    readonly danger: true;
  }) => Promise<{ readonly ok: boolean }>;
  readonly toastError: (text: string) => void;
}

/** The page's main recording action: "Move to Trash", or in Trash "Delete permanently…" after asking. */
export async function trashOrPurge(
  record: StoredRecord,
  ports: RecordingActionPorts,
): Promise<void> {
  if (ports.liveId() === record.id) {
    ports.toastError(STOP_FIRST);
    return;
  }
  try {
    await ports.flush();
    if (!isTrashed(record)) {
      await ports.dispatch('voice.selection.trash', { ids: [record.id] });
      return;
    }
    const answer = await ports.confirm({
      title: PURGE_ONE_QUESTION,
      text: PURGE_ONE_TEXT,
      confirm: PURGE_BUTTON,
      danger: true,
    });
    if (answer.ok) await ports.dispatch('voice.selection.purge', { ids: [record.id] });
  } catch (error) {
    ports.toastError(error instanceof Error ? error.message : String(error));
  }
}

async function untrash(record: StoredRecord, ports: RecordingActionPorts): Promise<void> {
  try {
    await ports.flush();
    await ports.dispatch('voice.selection.untrash', { ids: [record.id] });
  } catch (error) {
    ports.toastError(error instanceof Error ? error.message : String(error));
  }
}

/** The actions of the recording's object page; none for a record that is no recording. */
export function recordingActions(ports: RecordingActionPorts) {
  return (record: StoredRecord): ActionRecord[] => {
    if (!isRecording(record)) return [];
    const trashed = isTrashed(record);
    return [
      ...(trashed
        ? [
            {
              id: 'recording-untrash',
              label: 'Restore recording',
              kind: 'menu',
              icon: 'undo',
              run: () => untrash(record, ports),
            },
          ]
        : []),
      {
        id: 'recording-trash',
        label: trashed ? 'Delete permanently…' : 'Move to Trash',
        kind: 'menu',
        icon: 'trash',
        run: () => trashOrPurge(record, ports),
      },
    ];
  };
}
