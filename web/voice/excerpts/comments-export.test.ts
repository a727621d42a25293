import { describe, expect, it } from 'vitest';
import type { StoredRecord } from '../../records/index';
import { commentsExport } from './index';

const ID = 'item:01j0000000000000000000000b';

function recording(title: string | null, marks: unknown[] = []): StoredRecord {
  return {
    id: ID,
    type: 'item',
    slug: 'memo',
    title,
    aliases: [],
    archived: null,
    created: '2026-03-05T14:07:09',
    updated: '2026-03-05T14:07:09',
    createdBy: 'tamsel@desk',
    updatedBy: 'tamsel@desk',
    body: { folder: 'folder:voice-memos' },
    audio: {
      kind: 'memo',
      started: '2026-03-05T14:07:09',
      ms: 65000,
      status: 'local',
      segments: [],
      marks,
    },
  } as StoredRecord;
}

const BODY = '# Memo\n\nBring <b>milk</b> & eggs\n\n[0:03] a < b\n\n[1:02:03] late\n';

describe('commentsExport', () => {
  it('writes JSON with typed comments and marks in time order, the heading left out of the notes', () => {
    const json = commentsExport(
      recording('Memo', [{ ms: 1000 }, { ms: 3000, label: 'door' }]),
      BODY,
      'json',
    );
    expect(json).toBe(
      JSON.stringify(
        {
          version: 1,
          recording: ID,
          title: 'Memo',
          started: '2026-03-05T14:07:09',
          duration: 65000,
          comments: [
            { milliseconds: 1000, timestamp: '0:01', text: 'Mark' },
            { milliseconds: 3000, timestamp: '0:03', text: 'a < b' },
            { milliseconds: 3000, timestamp: '0:03', text: 'door' },
            { milliseconds: 3723000, timestamp: '1:02:03', text: 'late' },
          ],
          notes: 'Bring <b>milk</b> & eggs',
        },
        null,
        2,
      ),
    );
  });

  it('writes Markdown with every inserted value escaped', () => {
    const markdown = commentsExport(recording('Q&A <draft>', [{ ms: 1500 }]), BODY, 'markdown');
    expect(markdown).toBe(
      [
        '# Q&amp;A &lt;draft&gt;',
        '',
        `Source: ${ID}`,
        'Started: 2026-03-05T14:07:09',
        '',
        '## 0:01 · 1500 ms',
        '',
        'Mark',
        '',
        '## 0:03 · 3000 ms',
        '',
        'a &lt; b',
        '',
        '## 1:02:03 · 3723000 ms',
        '',
        'late',
        '',
        '## Notes',
        '',
        // The heading no longer matches the title, so it belongs to the notes.
        '# Memo\n\nBring &lt;b&gt;milk&lt;/b&gt; &amp; eggs',
      ].join('\n'),
    );
  });

  it.each([
    ['no title', null],
    ['an empty title', ''],
  ])('names a recording with %s "Recording" and leaves out empty notes', (_name, title) => {
    const markdown = commentsExport(recording(title), '[0:01] hi\n', 'markdown');
    expect(markdown).toBe(
      `# Recording\n\nSource: ${ID}\nStarted: 2026-03-05T14:07:09\n\n## 0:01 · 1000 ms\n\nhi`,
    );
    expect(JSON.parse(commentsExport(recording(title), '', 'json'))).toMatchObject({
      title: 'Recording',
      comments: [],
      notes: '',
    });
  });
});
