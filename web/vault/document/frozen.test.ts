import { describe, expect, it } from 'vitest';
import { deepFreeze } from './frozen';

describe('deepFreeze', () => {
  it('freezes everything inside, also under an object frozen only at its top', () => {
    const inner = { list: [{ deep: 1 }] };
    const shallow = Object.freeze({ inner });
    const value = { shallow, items: [inner, { other: [2] }] };
    expect(deepFreeze(value)).toBe(value);
    for (const part of [
      value,
      shallow,
      inner,
      inner.list,
      inner.list[0],
      value.items,
      value.items[1],
    ])
      expect(Object.isFrozen(part)).toBe(true);
  });

  it('freezes what is new inside a value whose parts were frozen before', () => {
    const record = deepFreeze({ body: { folder: 'folder:x' } });
    const fresh = { tags: ['a'] };
    const document = deepFreeze({ recs: [record, fresh] });
    expect(Object.isFrozen(document.recs)).toBe(true);
    expect(Object.isFrozen(fresh.tags)).toBe(true);
  });

  it('leaves values that are not objects as they are', () => {
    expect(deepFreeze('text')).toBe('text');
    expect(deepFreeze(null)).toBeNull();
  });
});
