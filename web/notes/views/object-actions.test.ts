import { describe, expect, it } from 'vitest';
import { buildState, type StoredRecord } from '../../records/index';
import { note } from '../../records/testing/fixtures';
import { objectActions } from './object-actions';

const audio = { status: 'local', segments: [{ ms: 4000 }] };
const inTrash = { ...audio, trash: { at: '2026-12-05T10:00:00', archived: null } };

describe('the generic actions of an object page', () => {
  it.each<[string, StoredRecord, string[]]>([
    ['a note', note('plan', 'Plan'), ['rename', 'move', 'archive', 'copy-link', 'delete']],
    // A recording's audio goes through the recordings' own delete (to the Trash, then for good).
    ['a recording', note('memo', 'Memo', { audio }), ['rename', 'move', 'archive', 'copy-link']],
    ['a recording in the Trash', note('bin', 'Bin', { audio: inTrash }), ['copy-link']],
  ])('%s', (_, record, ids) => {
    expect(objectActions(buildState([record]), record).map((action) => action.id)).toEqual(ids);
  });
});
