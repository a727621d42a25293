import { describe, expect, it } from 'vitest';
import { common, folder } from '../../records/testing/fixtures';
import { documentState, validateVaultDocument } from './validate-document';
import { freshVaultDocument, type VaultDocument } from './vault-document';

const REC_ID = 'item:01hzx3k7q9n5v8w2c4t6y0b1da';

function recording(audio: Record<string, unknown> = {}, extra: Record<string, unknown> = {}) {
  return {
    ...common(REC_ID, 'item', 'memo', 'Harbour memo'),
    body: { folder: 'folder:notes-inbox' },
    audio: {
      kind: 'memo',
      started: '2026-10-19T09:00:00',
      segments: [{ n: 0, mime: 'audio/webm', ms: 4000, bytes: 10 }],
      marks: [{ ms: 100, label: 'start' }, { ms: 200 }],
      ms: 4000,
      status: 'local',
      ...audio,
    },
    ...extra,
  };
}

/** A valid document with one recording, changed by `edit`. */
function documentWith(edit: (document: VaultDocument) => void = () => {}): VaultDocument {
  const document = freshVaultDocument();
  document.recs.push(recording());
  document.bodies.push([REC_ID, '[0:01] first comment']);
  edit(document);
  return document;
}

describe('validateVaultDocument', () => {
  it('accepts a fresh vault and one with a recording, bookmarks and bodies', () => {
    expect(validateVaultDocument(freshVaultDocument()).recs.length).toBeGreaterThan(0);
    const document = documentWith((d) => {
      d.prefs['voice.bookmarks'] = [REC_ID, 'note:x'];
      d.recs.push(
        recording(
          { trash: { at: '2026-10-20T10:00:00', archived: null } },
          {
            id: 'item:01hzx3k7q9n5v8w2c4t6y0b1db',
            vanduExcerpts: [{ id: 'x', label: 'All', start: 0, end: 4000 }],
          },
        ),
      );
      d.bodies.push(['folder:notes-inbox', 'x'.repeat(500000)]);
    });
    expect(validateVaultDocument(document)).toBe(document);
  });

  const failures: [string, (document: VaultDocument) => void, string][] = [
    ['a wrong version', (d) => void (d.version = 3 as 2), 'Invalid Sorn Voice vault'],
    ['records that are not a list', (d) => void (d.recs = {} as never), 'Invalid Sorn Voice vault'],
    [
      'no activity list',
      (d) => void delete (d as Partial<VaultDocument>).activity,
      'Invalid Sorn Voice vault',
    ],
    [
      'bodies that are not a list',
      (d) => void (d.bodies = null as never),
      'Invalid Sorn Voice vault',
    ],
    [
      'another schema version',
      (d) => void (d.meta.schemaVersion = 3 as 4),
      'Invalid Sorn Voice vault',
    ],
    ['no meta', (d) => void delete (d as Partial<VaultDocument>).meta, 'Invalid Sorn Voice vault'],
    [
      'preferences that are a list',
      (d) => void (d.prefs = [] as never),
      'Invalid Sorn Voice vault',
    ],
    [
      'a bookmark that is no reference',
      (d) => void (d.prefs['voice.bookmarks'] = ['page:x']),
      'Invalid recording bookmarks',
    ],
    [
      'a bookmark with a blank',
      (d) => void (d.prefs['voice.bookmarks'] = ['item:a b']),
      'Invalid recording bookmarks',
    ],
    [
      'a bookmark too long',
      (d) => void (d.prefs['voice.bookmarks'] = [`item:${'a'.repeat(201)}`]),
      'Invalid recording bookmarks',
    ],
    [
      'a bookmark twice',
      (d) => void (d.prefs['voice.bookmarks'] = [REC_ID, REC_ID]),
      'Invalid recording bookmarks',
    ],
    [
      '501 bookmarks',
      (d) => void (d.prefs['voice.bookmarks'] = Array.from({ length: 501 }, (_, i) => `item:${i}`)),
      'Invalid recording bookmarks',
    ],
    [
      'bookmarks that are not a list',
      (d) => void (d.prefs['voice.bookmarks'] = 'item:x'),
      'Invalid recording bookmarks',
    ],
    [
      'an excerpt past the recording',
      (d) => void (d.recs[d.recs.length - 1] = recording({}, { vanduExcerpts: [{ end: 4001 }] })),
      'Excerpt exceeds recording duration',
    ],
    [
      'a trash entry without a time',
      (d) =>
        void (d.recs[d.recs.length - 1] = recording({
          trash: { at: '2026-10-20', archived: null },
        })),
      'Invalid recording trash metadata',
    ],
    [
      'a trash entry that is text',
      (d) => void (d.recs[d.recs.length - 1] = recording({ trash: 'yes' })),
      'Invalid recording trash metadata',
    ],
    [
      'a trash entry with a bad archive time',
      (d) =>
        void (d.recs[d.recs.length - 1] = recording({
          trash: { at: '2026-10-20T10:00:00', archived: 'no' },
        })),
      'Invalid recording trash metadata',
    ],
    [
      'an audio facet that is not an object',
      (d) =>
        void (
          (d.recs[d.recs.length - 1] = recording()),
          ((d.recs[d.recs.length - 1] as Record<string, unknown>).audio = null)
        ),
      'Invalid recording',
    ],
    [
      'an unknown kind',
      (d) => void (d.recs[d.recs.length - 1] = recording({ kind: 'call' })),
      'Invalid recording',
    ],
    [
      'a recording longer than four hours',
      (d) => void (d.recs[d.recs.length - 1] = recording({ ms: 14400001 })),
      'Invalid recording',
    ],
    [
      'an unknown status',
      (d) => void (d.recs[d.recs.length - 1] = recording({ status: 'done' })),
      'Invalid recording',
    ],
    [
      '1001 segments',
      (d) =>
        void (d.recs[d.recs.length - 1] = recording({
          segments: Array.from({ length: 1001 }, (_, n) => ({ n, mime: 'a', ms: 1 })),
        })),
      'Invalid recording',
    ],
    [
      '501 marks',
      (d) =>
        void (d.recs[d.recs.length - 1] = recording({
          marks: Array.from({ length: 501 }, () => ({ ms: 1 })),
        })),
      'Invalid recording',
    ],
    [
      'a fractional segment number',
      (d) =>
        void (d.recs[d.recs.length - 1] = recording({
          segments: [{ n: 0.5, mime: 'a', ms: 1 }],
        })),
      'Invalid recording timeline',
    ],
    [
      'a segment without a type',
      (d) => void (d.recs[d.recs.length - 1] = recording({ segments: [{ n: 0, ms: 1 }] })),
      'Invalid recording timeline',
    ],
    [
      'a mark with a numeric label',
      (d) => void (d.recs[d.recs.length - 1] = recording({ marks: [{ ms: 1, label: 3 }] })),
      'Invalid recording timeline',
    ],
    [
      'a record that is not an object',
      (d) => void d.recs.push('item:x' as never),
      'Invalid record',
    ],
    [
      'a record without a slug',
      (d) => void d.recs.push({ id: 'item:y', type: 'item' } as never),
      'Invalid record',
    ],
    ['a record id twice', (d) => void d.recs.push(folder('notes-inbox')), 'Invalid record'],
    [
      'a body of an unknown record',
      (d) => void d.bodies.push(['item:gone', 'text']),
      'Invalid body',
    ],
    [
      'a body over 500000 characters',
      (d) => void (d.bodies[0] = [REC_ID, 'x'.repeat(500001)]),
      'Invalid body',
    ],
    ['a body that is no pair', (d) => void d.bodies.push([REC_ID] as never), 'Invalid body'],
  ];

  it.each(failures)('refuses %s', (_, edit, message) => {
    expect(() => validateVaultDocument(documentWith(edit))).toThrow(new Error(message));
  });

  it('names at most three schema issues with their paths', () => {
    const broken = { ...folder('broken'), tree: 'garden', dir: 5, locked: 'no', parent: 7 };
    const document = documentWith((d) => void d.recs.push(broken));
    const message = (() => {
      try {
        validateVaultDocument(document);
        return '';
      } catch (error) {
        return (error as Error).message;
      }
    })();
    expect(message).toMatch(/^Invalid record: \w+: [^;]+; \w+: [^;]+; \w+: [^;]+$/);
    expect(message).toContain('tree: ');
  });

  it('checks in order: bookmarks before records, recordings before record shapes', () => {
    const both = documentWith((d) => {
      d.prefs['voice.bookmarks'] = ['bad'];
      d.recs.push(folder('notes-inbox'));
    });
    expect(() => validateVaultDocument(both)).toThrow('Invalid recording bookmarks');
    const recordingFirst = documentWith((d) => {
      d.recs.unshift({ id: 'item:z' } as never);
      d.recs[d.recs.length - 1] = recording({ kind: 'call' });
    });
    expect(() => validateVaultDocument(recordingFirst)).toThrow(new Error('Invalid recording'));
  });

  it('accepts exactly 20000 records and refuses one more', () => {
    const records = Array.from({ length: 20000 }, (_, i) => folder(`f${i}`));
    const document = { ...freshVaultDocument(), recs: records };
    expect(() => validateVaultDocument(document)).not.toThrow();
    const oneMore = { ...document, recs: [...records, folder('one-more')] };
    expect(() => validateVaultDocument(oneMore)).toThrow(new Error('Invalid Sorn Voice vault'));
  });

  it('freezes documents that passed, and still checks every record that is new', () => {
    const document = validateVaultDocument(documentWith());
    const passed = document.recs[0]!;
    expect(() => ((passed as { title: unknown }).title = 'changed')).toThrow(TypeError);
    expect(() => document.bodies.push(['folder:notes-inbox', ''])).toThrow(TypeError);
    expect(() => (document.prefs['theme'] = 'dark')).toThrow(TypeError);
    const next = { ...document, recs: [...document.recs, { ...folder('new'), tree: 'garden' }] };
    expect(() => validateVaultDocument(next)).toThrow(/^Invalid record: tree: /);
    // Checks across records run in full even when every record passed before.
    const twice = { ...document, recs: [...document.recs, passed] };
    expect(() => validateVaultDocument(twice)).toThrow(new Error('Invalid record'));
  });
});

describe('documentState', () => {
  it('builds the state from records, bodies and the stored revision', () => {
    const document = validateVaultDocument(documentWith((d) => void (d.meta.rev = 41)));
    const state = documentState(document);
    expect([state.rev, state.recs.get(REC_ID)?.title, state.bodies.get(REC_ID)]).toEqual([
      41,
      'Harbour memo',
      '[0:01] first comment',
    ]);
  });
});
