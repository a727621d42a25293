import { describe, expect, it } from 'vitest';
import { SerialRunner } from './serial-runner';

function clock() {
  let now = 1_000;
  const slept: number[] = [];
  return {
    slept,
    now: () => now,
    sleep: async (ms: number) => {
      slept.push(ms);
      now += ms;
    },
    pass: (ms: number) => {
      now += ms;
    },
  };
}

describe('serial runner', () => {
  it('runs changes one at a time in order, also after a failure', async () => {
    const runner = new SerialRunner(clock());
    const log: string[] = [];
    let release: () => void = () => {};
    const first = runner.run(
      () =>
        new Promise<void>((done) => {
          log.push('first starts');
          release = () => {
            log.push('first ends');
            done();
          };
        }),
    );
    const failing = runner.run(async () => {
      log.push('second');
      throw new Error('refused');
    });
    const third = runner.run(async () => log.push('third'));
    await Promise.resolve();
    expect(log).toEqual(['first starts']);
    release();
    await first;
    await expect(failing).rejects.toThrow('refused');
    await third;
    expect(log).toEqual(['first starts', 'first ends', 'second', 'third']);
  });

  it('keeps settling changes at least the gap apart, and others not', async () => {
    const time = clock();
    const runner = new SerialRunner(time, 500);
    await runner.run(async () => 'a', { settles: true });
    time.pass(200);
    await runner.run(async () => 'plain');
    await runner.run(async () => 'b', { settles: true });
    time.pass(600);
    await runner.run(async () => 'c', { settles: true });
    expect(time.slept).toEqual([300]);
  });
});
