import { describe, expect, it, vi } from 'vitest';
import { OpError } from '../../records/index';
import type { TransactionResult } from '../../records/ops/index';
import { bodySender, pageRenamer, suggestionCreator } from './document-ports';

type Run = Parameters<typeof bodySender>[0] & {};

function refusing(error: OpError | null): Run {
  return vi.fn(async (_op, _args, options) => {
    if (error) options?.onError?.(error);
    return null;
  }) as Run;
}

describe('document body ports', () => {
  it('sends body.set quietly with the base and counts a result as accepted', async () => {
    const run = vi.fn(async () => ({ txId: 't' }) as unknown as TransactionResult) as Run;
    await expect(bodySender(run)('note:a', 'text', 'abc')).resolves.toBeNull();
    expect(run).toHaveBeenCalledWith(
      'body.set',
      { id: 'note:a', body: 'text', base: 'abc' },
      expect.objectContaining({ quiet: true }),
    );
  });

  it.each<[string, OpError | null, string]>([
    [
      'the refusal text',
      new OpError('invalid', 'A page is limited to 1 MB'),
      'A page is limited to 1 MB',
    ],
    ['the fallback without one', null, 'Sorn Voice could not save this note.'],
  ])('answers %s', async (_, error, expected) => {
    await expect(bodySender(refusing(error))('note:a', 'x', 'b')).resolves.toBe(expected);
  });

  it('passes a refused rename on with its suggested title', async () => {
    const error = new OpError('duplicate-title', 'A note called Plan B exists', {
      hint: 'Plan B 2',
    });
    await expect(pageRenamer(refusing(error))('note:a', 'Plan B')).resolves.toEqual({
      message: 'A note called Plan B exists',
      hint: 'Plan B 2',
    });
  });
});

describe('creating from a suggestion', () => {
  it('creates quietly, tells the user and answers the new mention', async () => {
    const person = { id: 'person:x', type: 'person', title: 'Ana', handle: 'ana' };
    const run = vi.fn(
      async () =>
        ({
          changes: [{ kind: 'rec', id: 'person:x', before: null, after: person }],
        }) as unknown as TransactionResult,
    ) as Run;
    const tell = vi.fn();
    await expect(suggestionCreator(run, tell)('person', 'Ana')).resolves.toBe('@ana');
    expect(run).toHaveBeenCalledWith(
      'page.create',
      { type: 'person', title: 'Ana' },
      { quiet: true },
    );
    expect(tell).toHaveBeenCalledWith('Created Ana');
  });

  it('answers null when the create was refused', async () => {
    await expect(suggestionCreator(refusing(null), vi.fn())('place', 'Home')).resolves.toBeNull();
  });
});
