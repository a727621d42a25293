import { noteTitle } from '../../records/index';
import { defineOp } from '../../records/ops/index';
import { mustRecording } from './recording';

// Deleting a recording for good: the record, its transcript, and (dropped by the backend once the removal is
// committed) its stored audio. Nothing of the audio could be brought back, so the deletion is not undoable.

defineOp({
  name: 'voice.delete',
  label: 'Delete',
  mode: 'offline',
  undoable: false,
  roles: ['web'],
  exec(ctx, args) {
    const { record, audio } = mustRecording(ctx, args);
    const title = noteTitle(record);
    const transcript = typeof audio.transcript === 'string' ? ctx.get(audio.transcript) : undefined;
    if (transcript) ctx.remove(transcript.id);
    ctx.remove(record.id);
    ctx.log('deleted', record.id, `Deleted ${title}`);
    return { toast: { text: `Deleted ${title}` } };
  },
});
