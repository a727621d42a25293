// @vitest-environment jsdom
import { flushSync } from 'svelte';
import { describe, expect, it } from 'vitest';
import { RecordingRuntime } from '../runtime/index';
import { fakeWorld, RECORDING_ID, settle } from '../runtime/testing/fakes';
import { VoiceControls } from './voice-controls.svelte';

function controls(measure?: () => Promise<{ remaining: number }>) {
  const world = fakeWorld();
  const infos: string[] = [];
  const visits: string[] = [];
  const errors: string[] = [];
  let loads = 0;
  let flushFails = false;
  const voice = new VoiceControls({
    load: async () => {
      loads += 1;
      return new RecordingRuntime(world.ports);
    },
    go: (route) => void visits.push(route),
    flush: async () => {
      if (flushFails) throw new Error('Note could not be saved');
    },
    closeSettings: () => undefined,
    toastError: (text) => void errors.push(text),
    toastInfo: (text) => void infos.push(text),
    ...(measure ? { measure } : {}),
  });
  return {
    world,
    voice,
    visits,
    errors,
    infos,
    loads: () => loads,
    failFlush: () => {
      flushFails = true;
    },
  };
}

describe('VoiceControls', () => {
  it('reads idle before the runtime loads, then starts a memo and loads it once', async () => {
    const { voice, loads } = controls();
    expect(voice.phase).toBe('idle');
    expect(voice.control().active()).toBe(false);
    expect(await voice.record()).toBe(true);
    expect(voice.phase).toBe('recording');
    expect(voice.control().recording()).toBe(true);
    await voice.load();
    expect(loads()).toBe(1);
  });

  it('goes to the live recording instead of starting another', async () => {
    const { voice, visits, world } = controls();
    await voice.record();
    let focused = 0;
    voice.runtime?.rec.registerBar({ focus: () => (focused += 1) });
    expect(await voice.record()).toBe(true);
    expect(visits).toEqual([`#/notes?slug=${RECORDING_ID.slice(5)}`]);
    expect(focused).toBe(1);
    expect(world.vault.calls.filter((call) => call.op === 'voice.start')).toHaveLength(1);
  });

  it('focuses the bar of a page that shows only after the move, once, and not after the stop', async () => {
    const { voice } = controls();
    await voice.record();
    expect(await voice.goToLive()).toBe(false);
    let focused = 0;
    const bar = { focus: () => (focused += 1) };
    voice.runtime?.rec.registerBar(bar);
    expect(focused).toBe(1);
    voice.runtime?.rec.registerBar(null);
    voice.runtime?.rec.registerBar(bar);
    expect(focused).toBe(1);

    voice.runtime?.rec.registerBar(null);
    expect(await voice.goToLive()).toBe(false);
    await voice.control().stopAndSave();
    voice.runtime?.rec.registerBar(bar);
    expect(focused).toBe(1);
  });

  it('stays put and says why when pending edits cannot be saved', async () => {
    const { voice, visits, errors, failFlush } = controls();
    await voice.record();
    failFlush();
    expect(await voice.goToLive()).toBe(false);
    expect(visits).toEqual([]);
    expect(errors).toEqual(['Note could not be saved']);
  });

  it('stops and saves through the flush control', async () => {
    const { voice, world } = controls();
    await voice.record();
    const control = voice.control();
    control.cancelPendingStart();
    await control.stopAndSave();
    expect(control.active()).toBe(false);
    expect(world.vault.audio().status).toBe('local');
  });

  it('follows a recording that becomes live, and recovers when the workspace is ready', async () => {
    const { voice, visits, world } = controls();
    let ready = $state(false);
    const stop = voice.watch(() => ready);
    await voice.record();
    flushSync();
    await settle();
    expect(visits).toHaveLength(1);
    await voice.control().stopAndSave();
    ready = true;
    flushSync();
    await settle();
    stop();
    expect(world.vault.calls.filter((call) => call.op === 'voice.status')).toHaveLength(1);
  });

  it.each([
    [
      'no room',
      async () => ({ remaining: 0 }),
      false,
      ['Audio storage is full. Back up and remove recordings before starting.'],
      [],
    ],
    [
      'little room',
      async () => ({ remaining: 5_242_879 }),
      true,
      [],
      [
        'Less than 5 MiB audio space remains. Review Recording health & space before a long capture.',
      ],
    ],
    ['room enough', async () => ({ remaining: 5_242_880 }), true, [], []],
    [
      'a failed measurement',
      () => Promise.reject(new Error('Audio storage is unavailable. Unlock and retry.')),
      false,
      ['Audio storage is unavailable. Unlock and retry.'],
      [],
    ],
  ])('a start from the record buttons with %s', async (_, measure, started, errors, infos) => {
    const made = controls(measure);
    expect(await made.voice.startChecked('memo')).toBe(started);
    expect(made.errors).toEqual(errors);
    expect(made.infos).toEqual(infos);
    expect(made.world.vault.calls.some((call) => call.op === 'voice.start')).toBe(started);
  });
});
