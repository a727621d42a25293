import { describe, expect, it } from 'vitest';
import { recordingActions, type RecordingActionPorts } from './recording-actions';
import { recording } from './testing/recordings';
import { note } from '../../records/testing/fixtures';

function ports(live: string | null = null, answer = true) {
  const calls: string[] = [];
  const errors: string[] = [];
  const given: RecordingActionPorts = {
    liveId: () => live,
    flush: async () => void calls.push('flush'),
    dispatch: async (op, args) => void calls.push(`${op} ${JSON.stringify(args['ids'])}`),
    confirm: async (request) => {
      calls.push(`ask ${request.title}`);
      return { ok: answer };
    },
    toastError: (text) => void errors.push(text),
  };
  return { given, calls, errors };
}

const PLAIN = recording('plain', 'Plain');
const BIN = recording('bin', 'Bin', {
  archived: '2026-10-01T08:00:00',
  trash: { at: '2026-10-01T08:00:00', archived: null },
});

describe("a recording page's actions", () => {
  it('offers none for a plain note, Move to Trash for a recording, and the way back in Trash', () => {
    const actions = recordingActions(ports().given);
    expect(actions(note('n', 'N'))).toEqual([]);
    expect(actions(PLAIN).map((action) => action.label)).toEqual(['Move to Trash']);
    expect(actions(BIN).map((action) => action.label)).toEqual([
      'Restore recording',
      'Delete permanently…',
    ]);
  });

  it.each([
    [
      'trashes without asking',
      PLAIN,
      null,
      true,
      ['flush', 'voice.selection.trash ["item:plain"]'],
      [],
    ],
    [
      'asks before purging',
      BIN,
      null,
      true,
      ['flush', 'ask Delete recording permanently?', 'voice.selection.purge ["item:bin"]'],
      [],
    ],
    [
      'purges nothing when declined',
      BIN,
      null,
      false,
      ['flush', 'ask Delete recording permanently?'],
      [],
    ],
    ['refuses the live recording', PLAIN, 'item:plain', true, [], ['Stop the recording first']],
  ])('%s', async (_, record, live, answer, expectedCalls, expectedErrors) => {
    const { given, calls, errors } = ports(live, answer);
    const main = recordingActions(given)(record).find((action) => action.id === 'recording-trash');
    await main?.run(record, {});
    expect(calls).toEqual(expectedCalls);
    expect(errors).toEqual(expectedErrors);
  });
});
