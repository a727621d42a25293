import { describe, expect, it } from 'vitest';
import { buildState, type StoredRecord } from '../../records/index';
import { person, todo } from '../../records/testing/fixtures';
import { instantAt, ReminderWorld } from '../testing/reminder-kit';
import { ReminderEngine, RETRY_MS, startReminderEngine } from './engine';
import { effectiveMoment } from './moments';
import { isLate } from './states';

// 2026-10-21 is in summer time (UTC+2).
const SUMMER = 2;
const callAlex = (extra: Record<string, unknown> = {}): StoredRecord =>
  todo('call', 'Call Alex', {
    time: {
      start: '2026-10-21T10:00:00',
      end: '2026-10-21T10:30:00',
      allDay: false,
      source: 'orbo',
    },
    reminders: [{ key: 'r1', offset: -15 }],
    ...extra,
  });

function world(
  records: readonly StoredRecord[],
  wall: string,
): { w: ReminderWorld; engine: ReminderEngine } {
  const w = new ReminderWorld(buildState([...records], [], 1), instantAt(wall, SUMMER));
  return { w, engine: new ReminderEngine(w.ports()) };
}

const tags = (list: readonly { tag: string }[]): string[] => list.map((firing) => firing.tag);

/** Runs the engine once a second for `seconds` seconds. */
async function runFor(w: ReminderWorld, engine: ReminderEngine, seconds: number): Promise<void> {
  for (let second = 0; second < seconds; second += 1) {
    await engine.run();
    w.pass(1);
  }
}

describe('the reminder engine', () => {
  it('fires once at its moment and announces it once', async () => {
    const { w, engine } = world([callAlex()], '2026-10-21T09:44:58');
    await runFor(w, engine, 2);
    expect(w.fired).toEqual([]);
    await runFor(w, engine, 5);
    expect(w.fired).toEqual([{ id: 'todo:call', key: 'r1', at: '2026-10-21T09:45:00' }]);
    expect(tags(w.notified)).toEqual(['todo:call#r1']);
    expect(tags(w.banners)).toEqual(['todo:call#r1']);
    expect(w.banners[0]?.fired).toBe('2026-10-21T09:45:00');
  });

  it('fires a snoozed reminder again at the snooze, late for its own moment, and then never again', async () => {
    const { w, engine } = world([callAlex()], '2026-10-21T09:45:00');
    await engine.run();
    w.pass(60);
    w.apply('reminder.snooze', { id: 'todo:call', key: 'r1', until: '2026-10-21T10:46:00' });
    await runFor(w, engine, 3601 + 600);
    expect(w.fired.map((call) => call.at)).toEqual(['2026-10-21T09:45:00', '2026-10-21T10:46:00']);
    const last = w.banners.at(-1);
    if (!last) throw new Error('no banner');
    // The firing took the snooze away: the banner tells the reminder's own time, and that it is late.
    expect(effectiveMoment(last.record, last.entry)).toBe('2026-10-21T09:45:00');
    expect(isLate(last.record, last.entry, last.fired)).toBe(true);
    expect(w.banners).toHaveLength(2);
  });

  it('tries a failed firing again after five minutes without holding up the others', async () => {
    const ana = person('ana', 'Ana', { reminders: [{ key: 'k1', at: '2026-10-21T09:45:00' }] });
    const { w, engine } = world([callAlex(), ana], '2026-10-21T09:45:00');
    w.failures = 1;
    await engine.run();
    expect(w.fired.map((call) => call.id)).toEqual(['todo:call', 'person:ana']);
    expect(tags(w.banners)).toEqual(['person:ana#k1']);
    await runFor(w, engine, RETRY_MS / 1000 - 1);
    expect(w.fired).toHaveLength(2);
    await runFor(w, engine, 2);
    expect(w.fired.map((call) => [call.id, call.at])).toEqual([
      ['todo:call', '2026-10-21T09:45:00'],
      ['person:ana', '2026-10-21T09:45:00'],
      ['todo:call', '2026-10-21T09:50:00'],
    ]);
    expect(tags(w.banners)).toEqual(['person:ana#k1', 'todo:call#r1']);
  });

  it('tries again after a firing that throws', async () => {
    const { w } = world([callAlex()], '2026-10-21T09:45:00');
    const ports = w.ports();
    let calls = 0;
    const engine = new ReminderEngine({
      ...ports,
      fire: (id, key, at) => {
        calls += 1;
        return calls === 1 ? Promise.reject(new Error('pipeline gone')) : ports.fire(id, key, at);
      },
    });
    await engine.run();
    w.pass(RETRY_MS / 1000);
    await engine.run();
    expect(calls).toBe(2);
    expect(tags(w.banners)).toEqual(['todo:call#r1']);
  });

  it('fires at the first run after an hour of sleep and says it is late', async () => {
    const { w, engine } = world([callAlex()], '2026-10-21T09:40:00');
    await engine.run();
    w.pass(3600);
    await engine.run();
    expect(w.fired.map((call) => call.at)).toEqual(['2026-10-21T10:40:00']);
    const banner = w.banners[0];
    if (!banner) throw new Error('no banner');
    expect(isLate(banner.record, banner.entry, banner.fired)).toBe(true);
  });

  it('does not announce a firing it first sees more than ten minutes after it was recorded', async () => {
    const { w, engine } = world([callAlex()], '2026-10-21T09:40:00');
    await engine.run();
    // Another device recorded the firing at 09:45; this machine slept until 10:40.
    w.apply(
      'reminder.fire',
      { id: 'todo:call', key: 'r1', at: '2026-10-21T09:45:00' },
      { who: 'rule' },
    );
    w.pass(3600);
    await engine.run();
    expect(w.fired).toEqual([]);
    expect(w.notified).toEqual([]);
    expect(w.banners).toEqual([]);
  });

  it('announces a firing another device recorded a moment ago', async () => {
    const { w, engine } = world([callAlex()], '2026-10-21T09:40:00');
    await engine.run();
    w.apply(
      'reminder.fire',
      { id: 'todo:call', key: 'r1', at: '2026-10-21T09:45:00' },
      { who: 'rule' },
    );
    w.pass(5 * 60 + 30);
    await engine.run();
    expect(w.fired).toEqual([]);
    expect(tags(w.banners)).toEqual(['todo:call#r1']);
  });

  it('does not announce again what fired before it started', async () => {
    const fired = callAlex({
      reminders: [{ key: 'r1', offset: -15, fired: '2026-10-21T09:45:00' }],
    });
    const { w, engine } = world([fired], '2026-10-21T09:46:00');
    await runFor(w, engine, 3);
    expect(w.fired).toEqual([]);
    expect(w.notified).toEqual([]);
  });

  it('never fires for a todo completed before its moment, and fires once it is reopened', async () => {
    const done = { task: { status: 'done', done: '2026-10-21T09:00:00' } };
    const { w, engine } = world([callAlex(done)], '2026-10-21T09:44:00');
    await runFor(w, engine, 120);
    expect(w.fired).toEqual([]);
    w.apply('todo.toggle', { id: 'todo:call' });
    await runFor(w, engine, 2);
    expect(w.fired.map((call) => call.at)).toEqual(['2026-10-21T09:46:00']);
  });

  it('never fires a relative reminder of a todo without a day', async () => {
    const { w, engine } = world([callAlex({ time: undefined })], '2026-10-21T09:44:00');
    await runFor(w, engine, 3);
    expect(w.fired).toEqual([]);
  });

  it('keeps the banner of a hidden page until it shows, unless the reminder was handled meanwhile', async () => {
    const ana = person('ana', 'Ana', { reminders: [{ key: 'k1', at: '2026-10-21T09:45:00' }] });
    const { w, engine } = world([callAlex(), ana], '2026-10-21T09:45:00');
    w.visible = false;
    await engine.run();
    expect(tags(w.notified)).toEqual(['todo:call#r1', 'person:ana#k1']);
    expect(w.banners).toEqual([]);
    w.apply('reminder.handle', { id: 'person:ana', key: 'k1' });
    w.pass(30);
    await engine.run();
    expect(w.banners).toEqual([]);
    w.visible = true;
    await engine.run();
    expect(tags(w.banners)).toEqual(['todo:call#r1']);
    await engine.run();
    expect(w.banners).toHaveLength(1);
  });

  it('still shows the banner when the notification fails', async () => {
    const { w } = world([callAlex()], '2026-10-21T09:45:00');
    const engine = new ReminderEngine({
      ...w.ports(),
      notify: () => {
        throw new Error('no notification service');
      },
    });
    await engine.run();
    expect(tags(w.banners)).toEqual(['todo:call#r1']);
  });

  it('runs one at a time and not after it stopped', async () => {
    const { w } = world([callAlex()], '2026-10-21T09:45:00');
    const ports = w.ports();
    let release: () => void = () => undefined;
    const engine = new ReminderEngine({
      ...ports,
      fire: (id, key, at) =>
        new Promise((resolve) => {
          release = () => resolve(ports.fire(id, key, at));
        }),
    });
    const first = engine.run();
    await engine.run();
    release();
    await first;
    expect(w.fired).toHaveLength(1);
    engine.stop();
    w.apply('reminder.snooze', { id: 'todo:call', key: 'r1', until: '2026-10-21T09:45:30' });
    w.pass(60);
    await engine.run();
    expect(w.fired).toHaveLength(1);
  });

  it('runs every second and when the page shows, until stopped', async () => {
    const { w } = world([callAlex()], '2026-10-21T09:44:59');
    const ticks: (() => void)[] = [];
    let shown: () => void = () => undefined;
    let stopped = 0;
    const stop = startReminderEngine(w.ports(), {
      every: (tick, ms) => {
        expect(ms).toBe(1000);
        ticks.push(tick);
        return () => (stopped += 1);
      },
      onShown: (tick) => {
        shown = tick;
        return () => (stopped += 1);
      },
    });
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(w.fired).toEqual([]);
    w.pass(1);
    shown();
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(w.fired).toHaveLength(1);
    stop();
    expect(stopped).toBe(2);
  });
});
