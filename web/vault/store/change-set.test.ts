import { describe, expect, it } from 'vitest';
import { folder } from '../../records/testing/fixtures';
import { freshVaultDocument, type VaultDocument } from '../document/vault-document';
import { applyChangeSet } from './change-set';

function documentOf(count: number): VaultDocument {
  const document = freshVaultDocument();
  document.recs = Array.from({ length: count }, (_, i) => folder(`f${i}`));
  document.bodies = [
    ['folder:f0', 'zero'],
    ['folder:f1', 'one'],
  ];
  document.activity = ['older'];
  return document;
}

describe('applyChangeSet', () => {
  it.each([
    ['a few puts', 3],
    ['many puts', 14],
  ])('replaces by id in place and appends new records, with %s', (_, count) => {
    const document = documentOf(30);
    const renamed = Array.from({ length: count }, (_, i) => ({
      ...folder(`f${i * 2}`),
      title: `renamed ${i}`,
    }));
    const added = folder('new');
    const next = applyChangeSet(document, { put: [...renamed, added] });
    expect(next.recs).toHaveLength(31);
    expect(next.recs.map((r) => r.id).slice(0, 4)).toEqual([
      'folder:f0',
      'folder:f1',
      'folder:f2',
      'folder:f3',
    ]);
    expect(next.recs[2]?.title).toBe('renamed 1');
    expect(next.recs.at(-1)).toBe(added);
    expect(document.recs[2]?.title).toBe('f2');
  });

  it('applies puts, deletions, bodies, activity, meta and preferences in that order', () => {
    const document = documentOf(3);
    const next = applyChangeSet(document, {
      put: [{ ...folder('f1'), title: 'gone anyway' }],
      del: ['folder:f1'],
      bodies: [
        ['folder:f0', 'zero again'],
        ['folder:f2', 'two'],
      ],
      delBodies: ['folder:f1', 'folder:f2'],
      activity: ['newer'],
      meta: { rev: 9 },
      prefs: { 'voice.bookmarks': [] },
    });
    expect(next.recs.map((r) => r.id)).toEqual(['folder:f0', 'folder:f2']);
    expect(next.bodies).toEqual([['folder:f0', 'zero again']]);
    expect(next.activity).toEqual(['older', 'newer']);
    expect(next.meta).toMatchObject({ rev: 9, writes: 0, schemaVersion: 4 });
    expect(next.prefs).toEqual({ 'voice.bookmarks': [] });
    expect([document.bodies.length, document.activity.length, document.meta.rev]).toEqual([
      2, 1, 0,
    ]);
  });
});
