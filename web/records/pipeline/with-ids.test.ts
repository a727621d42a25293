import { describe, expect, it } from 'vitest';
import { withIds } from './with-ids';

const KEY = '01jc0000000000000000000000';
const key = () => KEY;

describe('withIds', () => {
  it.each([
    ['todo.add', ['id'], {}, { id: `todo:${KEY}` }],
    ['folder.create', ['id'], {}, { id: `folder:${KEY}` }],
    ['note.meeting', ['id'], {}, { id: `note:${KEY}` }],
    ['event.create', ['id'], {}, { id: `event:${KEY}` }],
    ['item.create', ['id'], {}, { id: `item:${KEY}` }],
    [
      'page.create',
      ['id', 'boundFolderId'],
      { type: 'project' },
      { type: 'project', id: `project:${KEY}`, boundFolderId: `folder:${KEY}` },
    ],
    ['todo.toggle', ['nextId'], { id: 'todo:a' }, { id: 'todo:a', nextId: `todo:${KEY}` }],
    ['voice.start', ['id'], {}, { id: KEY }],
    ['page.create', ['id'], { type: 'Bad Type' }, { type: 'Bad Type', id: KEY }],
    ['todo.add', ['id'], { id: 'todo:given' }, { id: 'todo:given' }],
    ['todo.add', ['id'], { id: '' }, { id: `todo:${KEY}` }],
    ['todo.add', undefined, { text: 'x' }, { text: 'x' }],
  ])('%s %j %j', (op, names, args, expected) => {
    expect(withIds(op, names, args, key)).toEqual(expected);
  });

  it('leaves the given arguments untouched', () => {
    const args = { text: 'x' };
    withIds('todo.add', ['id'], args, key);
    expect(args).toEqual({ text: 'x' });
  });
});
