import { describe, expect, it } from 'vitest';
import { editorSaves } from './row-editor';

const before = { title: 'Buy seeds', notes: 'tomatoes' };

describe('saving an expanded row', () => {
  it.each([
    ['nothing changed', { title: ' Buy seeds ', notes: 'tomatoes' }, []],
    [
      'a new title',
      { title: 'Buy seeds #garden', notes: 'tomatoes' },
      [['todo.edit', { id: 'todo:a', text: 'Buy seeds #garden' }]],
    ],
    ['an emptied title', { title: '  ', notes: 'tomatoes' }, []],
    [
      'cleared notes',
      { title: 'Buy seeds', notes: '' },
      [['prop.set', { id: 'todo:a', key: 'notes', value: null }]],
    ],
    [
      'both',
      { title: 'Buy bulbs', notes: 'tulips' },
      [
        ['todo.edit', { id: 'todo:a', text: 'Buy bulbs' }],
        ['prop.set', { id: 'todo:a', key: 'notes', value: 'tulips' }],
      ],
    ],
  ])('%s', (_, after, calls) => {
    expect(editorSaves('todo:a', before, after).map((call) => [call.op, call.args])).toEqual(calls);
  });
});
