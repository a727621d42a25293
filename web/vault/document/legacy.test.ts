import { describe, expect, it } from 'vitest';
import { baselineRecords } from '../../records';
import { convertLegacyDocument, validateLegacyDocument } from './legacy';
import { currentDocument, validateStoredDocument } from './stored-document';

function item(extra: Record<string, unknown> = {}) {
  return {
    id: 'a1',
    done: true,
    title: 'Call the Harbour Office',
    body: 'body text',
    date: '2026-01-31',
    end: '',
    folder: 'Work',
    updated: '2026-01-31T08:05:00Z',
    ...extra,
  };
}

const legacy = (...items: unknown[]) => ({ version: 1, items });

describe('version-1 documents', () => {
  it('are recognised by the stored-document check and converted', () => {
    const stored = validateStoredDocument(
      legacy(item(), item({ id: 'b2', title: 'Šolski sestanek' })),
    );
    expect(stored.version).toBe(1);
    const converted = currentDocument(stored);
    const baseline = baselineRecords().length;
    expect(converted.recs.slice(0, baseline).map((r) => r.id)).toEqual(
      baselineRecords().map((r) => r.id),
    );
    expect(converted.recs.slice(baseline)).toEqual([
      {
        id: 'item:a1',
        type: 'item',
        slug: 'call-the-harbour-office-a1',
        title: 'Call the Harbour Office',
        aliases: [],
        archived: null,
        // 08:05 UTC is 09:05 on the workspace's wall clock in winter.
        created: '2026-01-31T09:05:00',
        createdBy: 'manual',
        updated: '2026-01-31T09:05:00',
        updatedBy: 'manual',
      },
      expect.objectContaining({ id: 'item:b2', slug: 'solski-sestanek-b2' }),
    ]);
    // Nothing but the title and time is carried over.
    expect([converted.bodies, converted.activity, converted.meta.rev]).toEqual([[], [], 0]);
  });

  it.each([
    ['a wrong version', { version: 0, items: [] }, 'Invalid vault'],
    [
      '10001 items',
      legacy(...Array.from({ length: 10001 }, (_, i) => item({ id: `i${i}` }))),
      'Invalid vault',
    ],
    ['an item that is text', legacy('item'), 'Invalid item'],
    ['an empty id', legacy(item({ id: '' })), 'Invalid item'],
    ['an id twice', legacy(item(), item()), 'Invalid item'],
    ['done that is not a boolean', legacy(item({ done: 'yes' })), 'Invalid item'],
    ['a missing field', legacy(item({ folder: undefined })), 'Invalid field'],
    ['a title over 1000 characters', legacy(item({ title: 'x'.repeat(1001) })), 'Invalid field'],
    ['a body over 500000 characters', legacy(item({ body: 'x'.repeat(500001) })), 'Invalid field'],
    ['a blank title', legacy(item({ title: '  ' })), 'Invalid item'],
    [
      'an update time that is not a date',
      legacy(item({ updated: 'last Tuesday' })),
      'Invalid item',
    ],
  ])('refuses %s', (_, document, message) => {
    expect(() => validateLegacyDocument(document)).toThrow(new Error(message));
  });

  it('accepts a body of exactly 500000 characters and fields of 1000', () => {
    expect(() =>
      validateLegacyDocument(legacy(item({ body: 'x'.repeat(500000), folder: 'f'.repeat(1000) }))),
    ).not.toThrow();
  });

  it('refuses a conversion whose records break the record rules', () => {
    const checked = validateLegacyDocument(legacy(item({ id: 'has space' })));
    expect(() => convertLegacyDocument(checked)).toThrow(/^Invalid record: id: /);
  });

  it('leaves anything that is not version 1 to the version-2 checks', () => {
    expect(() => validateStoredDocument({ version: 3 })).toThrow(
      new Error('Invalid Sorn Voice vault'),
    );
    expect(() => validateStoredDocument(null)).toThrow(new Error('Invalid Sorn Voice vault'));
  });
});
