import { describe, expect, it } from 'vitest';
import { recordMenuItems, recordMenuPoint } from './record-menu';

describe('the Record menu', () => {
  it('offers a memo and a meeting, then the hint', () => {
    const ran: string[] = [];
    const items = recordMenuItems({
      memo: () => ran.push('memo'),
      meeting: () => ran.push('meeting'),
    });
    expect(items.map((item) => [item.label, item.icon])).toEqual([
      ['Voice memo', 'mic'],
      ['Meeting…', 'users'],
      ['', undefined],
      ['Recording others? Use Meeting.', undefined],
    ]);
    items[0]?.run?.();
    items[1]?.run?.();
    expect(ran).toEqual(['memo', 'meeting']);
  });

  it.each([
    [1100, { x: 430, y: 96 }],
    [200, { x: 8, y: 96 }],
  ])('opens for a window %s px wide at %j', (width, point) => {
    expect(recordMenuPoint(width)).toEqual(point);
  });
});
