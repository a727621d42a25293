import { describe, expect, it } from 'vitest';
import { RecordingWork } from './recording-work';

describe('RecordingWork', () => {
  it.each([
    [
      'a thrown error',
      () => {
        throw new Error('no');
      },
    ],
    ['a rejection', () => Promise.reject(new Error('no'))],
    ['a result of false', () => false],
  ])('counts %s as failure, and the failure sticks', async (_, work) => {
    const set = new RecordingWork();
    expect(await set.run(work)).toBe(false);
    expect(await set.run(() => 'fine')).toBe(true);
    expect(set.ready).toBe(false);
    await expect(set.drain()).rejects.toThrow('Recording work did not settle');
  });

  it('drains work added while draining', async () => {
    const set = new RecordingWork();
    const order: string[] = [];
    void set.run(async () => {
      await Promise.resolve();
      order.push('first');
      void set.run(async () => {
        await Promise.resolve();
        order.push('second');
      });
    });
    await set.drain();
    expect(order).toEqual(['first', 'second']);
    expect(set.ready).toBe(true);
  });

  it('refuses work at once when it does not admit it', async () => {
    let runs = 0;
    const set = new RecordingWork(() => false);
    expect(await set.run(() => (runs += 1))).toBe(false);
    expect(runs).toBe(0);
  });
});
