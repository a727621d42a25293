import { describe, expect, it } from 'vitest';
import { keyBetween } from '../model/index';
import { dropRanks, possibleSteps, stepRank, type Step } from './manual-order';

const list = [
  { id: 'todo:a', rank: 'a1' },
  { id: 'todo:b', rank: 'a2' },
  { id: 'todo:c', rank: 'a3' },
  { id: 'todo:d', rank: 'a4' },
];

describe('moving a todo in its list', () => {
  it.each([
    ['todo:c', 'up', keyBetween('a1', 'a2')],
    ['todo:b', 'up', keyBetween(null, 'a1')],
    ['todo:a', 'up', null],
    ['todo:b', 'down', keyBetween('a3', 'a4')],
    ['todo:c', 'down', keyBetween('a4', null)],
    ['todo:d', 'down', null],
    ['todo:c', 'top', keyBetween(null, 'a1')],
    ['todo:a', 'top', null],
    ['todo:b', 'bottom', keyBetween('a4', null)],
    ['todo:d', 'bottom', null],
    ['todo:x', 'up', null],
  ] as const)('%s %s', (id, step, rank) => {
    const result = stepRank(list, id, step as Step);
    expect(result).toBe(rank);
    // The new rank puts the todo where the step meant it to go.
    if (result) {
      const order = list.map((entry) => (entry.id === id ? { ...entry, rank: result } : entry));
      order.sort((a, b) => (a.rank < b.rank ? -1 : 1));
      const at = order.findIndex((entry) => entry.id === id);
      const before = list.findIndex((entry) => entry.id === id);
      const wanted = { up: before - 1, down: before + 1, top: 0, bottom: list.length - 1 }[step];
      expect(at).toBe(wanted);
    }
  });

  it('offers only the steps that move the todo', () => {
    expect(possibleSteps(list, 'todo:a')).toEqual(['down', 'bottom']);
    expect(possibleSteps(list.slice(0, 1), 'todo:a')).toEqual([]);
  });
});

describe('dropping todos between neighbours', () => {
  it('gives several todos ranks in order between the neighbours', () => {
    const ranks = dropRanks([list[3]!, list[0]!], list[1], list[2]);
    const [first, second] = [ranks.get('todo:d') ?? '', ranks.get('todo:a') ?? ''];
    expect(['a2' < first, first < second, second < 'a3']).toEqual([true, true, true]);
  });

  it('lets a single todo that already lies between them keep its rank', () => {
    expect(dropRanks([list[1]!], list[0], list[2]).get('todo:b')).toBe('a2');
    expect(dropRanks([list[3]!], list[0], list[1]).get('todo:d')).toBe(keyBetween('a1', 'a2'));
  });

  it('takes open ends at the top and bottom of the list', () => {
    expect(dropRanks([list[2]!], undefined, list[0]).get('todo:c')).toBe(keyBetween(null, 'a1'));
    expect(dropRanks([list[0]!], list[3], undefined).get('todo:a')).toBe(keyBetween('a4', null));
  });
});
