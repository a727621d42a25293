import { describe, expect, it } from 'vitest';
import type { RecordingAudio } from './segment-audio';
import { CANNOT_PLAY, SharedPlayer, type PlayerFacet } from './shared-player.svelte';
import { FakeAudioElement } from './testing/fake-element';

const ID = 'item:01j0000000000000000000000c';

interface Setup {
  player: SharedPlayer;
  element: FakeAudioElement;
  live: Set<string>;
  revoked: string[];
  playingAtRevoke: string[];
  /** Lets the element go, as the page does when it goes away. */
  letGo: () => void;
}

function setup(read: (id: string) => Promise<RecordingAudio> = () => audioOf(0, 1)): Setup {
  const live = new Set<string>();
  const revoked: string[] = [];
  let serial = 0;
  // What the element was playing at the moment each URL was revoked.
  const playingAtRevoke: string[] = [];
  const player = new SharedPlayer({
    read: (id) => read(id),
    objectUrl: () => {
      serial += 1;
      const url = `blob:test/${String(serial)}`;
      live.add(url);
      return url;
    },
    revoke: (url) => {
      live.delete(url);
      revoked.push(url);
      playingAtRevoke.push(element.src);
    },
  });
  const element = new FakeAudioElement();
  const letGo = player.attach(element);
  return { player, element, live, revoked, playingAtRevoke, letGo };
}

function audioOf(...numbers: number[]): Promise<RecordingAudio> {
  return Promise.resolve({
    blobs: new Map(numbers.map((n) => [n, new Blob([String(n)], { type: 'audio/webm' })])),
    problems: [],
  });
}

const facet: PlayerFacet = {
  ms: 7000,
  segments: [
    { n: 0, ms: 4000 },
    { n: 1, ms: 3000 },
  ],
  marks: [{ ms: 1000 }],
};

async function loaded(read?: (id: string) => Promise<RecordingAudio>): Promise<Setup> {
  const world = setup(read);
  await world.player.load(ID, facet);
  world.element.metadata(4);
  return world;
}

describe('SharedPlayer', () => {
  it('loads the segments as pieces of one timeline and sets the first as the source', async () => {
    const { player, element } = await loaded();
    expect(player).toMatchObject({ id: ID, total: 7000, ready: true, pos: 0, error: '' });
    expect(player.pieces.map((p) => [p.from, p.ms])).toEqual([
      [0, 4000],
      [4000, 3000],
    ]);
    expect(player.marks).toEqual([{ ms: 1000 }]);
    expect(element.src).toBe(player.pieces[0]!.url);
    expect(element.preload).toBe('metadata');
  });

  it('advances across a segment boundary: the next piece plays on from its start', async () => {
    const { player, element } = await loaded();
    player.toggle();
    expect(player.playing).toBe(true);
    element.reach(3.5);
    expect(player.pos).toBe(3500);
    element.fire('ended');
    expect(element.src).toBe(player.pieces[1]!.url);
    element.metadata(3);
    expect(element.paused).toBe(false);
    element.reach(1.25);
    expect(player.pos).toBe(5250);
    element.pause();
    element.fire('ended');
    expect(player.playing).toBe(false);
  });

  it('seeks into the right piece, clamped to the recording', async () => {
    const { player, element } = await loaded();
    player.seek(5500);
    expect(player.pos).toBe(5500);
    expect(element.src).toBe(player.pieces[1]!.url);
    element.metadata(3);
    expect(element.currentTime).toBe(1.5);
    player.seek(99_000);
    expect([player.pos, element.currentTime]).toEqual([7000, 3]);
    player.seek(-1);
    expect([player.pos, element.src]).toEqual([0, player.pieces[0]!.url]);
  });

  it('skips 15 seconds and keeps playing when it was', async () => {
    const { player, element } = await loaded();
    player.seek(6000, true);
    element.metadata(3);
    player.skip(-15_000);
    expect(player.pos).toBe(0);
    element.metadata(4);
    expect(element.paused).toBe(false);
    player.forward();
    expect(player.pos).toBe(7000);
  });

  it('scans a recorded blob of unknown duration before seeking where it was asked', async () => {
    const world = setup();
    await world.player.load(ID, facet);
    world.player.seek(2500);
    world.element.metadata(Number.POSITIVE_INFINITY);
    expect(world.element.currentTime).toBe(1e101);
    world.element.reach(1e101);
    expect(world.player.pos).toBe(2500);
    world.element.duration = 4.02;
    world.element.fire('durationchange');
    expect(world.element.currentTime).toBe(2.5);
  });

  it('cycles the speed and applies it to the element', async () => {
    const { player, element } = await loaded();
    player.cycle(1);
    player.cycle(1);
    expect([player.rate, element.playbackRate]).toEqual([1.5, 1.5]);
    player.cycle(-1);
    player.cycle(-1);
    player.cycle(-1);
    expect(player.rate).toBe(2);
  });

  it('reports an element error and stops playing', async () => {
    const { player, element } = await loaded();
    player.toggle();
    element.fire('error');
    expect([player.error, player.playing]).toEqual([CANNOT_PLAY, false]);
  });

  it('clears playing when the browser refuses to play', async () => {
    const { player, element } = await loaded();
    element.refusePlay = true;
    player.toggle();
    await Promise.resolve();
    expect(player.playing).toBe(false);
  });

  it('plays what it can read and keeps the problems of the rest', async () => {
    const { player } = await loaded(() =>
      Promise.resolve({
        blobs: new Map([[1, new Blob(['1'])]]),
        problems: [{ n: 0, message: 'Could not read encrypted audio' }],
      }),
    );
    expect(player.pieces.map((p) => [p.n, p.from])).toEqual([[1, 0]]);
    expect(player.total).toBe(3000);
    expect(player.problems).toEqual([{ n: 0, message: 'Could not read encrypted audio' }]);
  });

  it('is not ready without any playable audio, and ignores play and seek', async () => {
    const { player, element } = await loaded(() => audioOf());
    expect(player.ready).toBe(false);
    player.toggle();
    player.seek(1000);
    expect([player.playing, player.pos, element.src]).toEqual([false, 0, '']);
  });

  it('keeps only the latest load’s URLs when loads overlap', async () => {
    let first: (audio: RecordingAudio) => void = () => undefined;
    const world = setup((id) =>
      id === 'first'
        ? new Promise((resolve) => {
            first = resolve;
          })
        : audioOf(0),
    );
    const slow = world.player.load('first', facet);
    await world.player.load('second', facet);
    first(await audioOf(0, 1));
    await slow;
    expect(world.player.id).toBe('second');
    expect(world.live.size).toBe(1);
    expect(world.revoked).toHaveLength(2);
  });

  it.each<[string, (world: Setup) => Promise<void>]>([
    ['loading another recording', (world) => world.player.load('other', facet)],
    ['releasing', (world) => Promise.resolve(world.player.release())],
  ])('takes the element off its URL before revoking it when %s', async (_name, next) => {
    const world = await loaded();
    const playing = world.element.src;
    expect(playing).not.toBe('');
    await next(world);
    expect(world.revoked).toContain(playing);
    expect(world.playingAtRevoke).not.toContain(playing);
  });

  it('stops an element it lets go of and takes it off the URL, so a release after the page is gone revokes nothing in use', async () => {
    const world = await loaded();
    world.player.toggle();
    const playing = world.element.src;
    world.letGo();
    expect(world.element).toMatchObject({ paused: true, src: '' });
    expect(world.player.playing).toBe(false);
    world.player.release();
    expect(world.revoked).toContain(playing);
  });

  it('sets a new element at the position the last one stood, and keeps it when the last one is let go', async () => {
    const world = await loaded();
    world.player.seek(5500);
    world.element.metadata(3);
    const next = new FakeAudioElement();
    world.player.attach(next);
    expect(world.element.src).toBe('');
    expect(next.src).toBe(world.player.pieces[1]!.url);
    next.metadata(3);
    expect(next.currentTime).toBeCloseTo(1.5);
    // The first page going away afterwards leaves the new one its element.
    world.letGo();
    expect(next.src).toBe(world.player.pieces[1]!.url);
  });

  it('revokes every URL and forgets the recording when released', async () => {
    const { player, element, live } = await loaded();
    player.release();
    expect(live.size).toBe(0);
    expect(player).toMatchObject({ id: null, ready: false, total: 0, pos: 0 });
    expect(element.src).toBe('');
  });
});
