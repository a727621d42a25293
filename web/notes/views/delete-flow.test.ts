import { describe, expect, it } from 'vitest';
import { hasFacet, recordById } from '../../records/index';
import { workspace } from '../../records/ops/testing/test-kit';
import { fakePorts } from '../testing/fake-ports.svelte';
import { note } from '../testing/records';
import { deleteRecordFlow } from './object-actions';

const event = note('review', 'Review', 'folder:notes-meetings', {
  time: {
    start: '2026-10-20T09:00:00',
    end: '2026-10-20T10:00:00',
    calendar: 'main',
    source: 'orbo',
  },
});

function ports() {
  return fakePorts(workspace([event], [['note:review', '# Review\n\nAgenda first.']]));
}

describe('deleting an event that has a note', () => {
  it('keeps the note when asked: the time goes, the item and its text stay', async () => {
    const fake = ports();
    fake.answer = { ok: false, alt: 'keep-note' };
    expect(await deleteRecordFlow(fake, fake.model.state, event)).toBe(true);
    expect(fake.asked[0]?.alt).toEqual({ label: 'Keep the note', value: 'keep-note' });
    const kept = recordById(fake.model.state, 'note:review');
    expect(hasFacet(kept, 'time')).toBe(false);
    expect(hasFacet(kept, 'body')).toBe(true);
    expect(fake.model.state.bodies.get('note:review')).toContain('Agenda first.');
  });

  it('deletes it all when confirmed', async () => {
    const fake = ports();
    expect(await deleteRecordFlow(fake, fake.model.state, event)).toBe(true);
    expect(recordById(fake.model.state, 'note:review')).toBeUndefined();
  });

  it('changes nothing when cancelled', async () => {
    const fake = ports();
    fake.answer = { ok: false };
    expect(await deleteRecordFlow(fake, fake.model.state, event)).toBe(false);
    expect(hasFacet(recordById(fake.model.state, 'note:review'), 'time')).toBe(true);
  });
});
