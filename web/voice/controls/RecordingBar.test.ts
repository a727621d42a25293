// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { flushSync } from 'svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { RecordingRuntime } from '../runtime/index';
import { fakeWorld, settle } from '../runtime/testing/fakes';
import RecordingBar from './RecordingBar.svelte';

afterEach(() => cleanup());

async function barOnRecording(flush: () => Promise<void> = async () => undefined) {
  const world = fakeWorld();
  const runtime = new RecordingRuntime(world.ports);
  await runtime.start('memo');
  const errors: string[] = [];
  render(RecordingBar, {
    props: {
      runtime,
      comments: [{ ms: 0, text: 'first thought' }],
      flush,
      toastError: (text: string) => void errors.push(text),
    },
  });
  flushSync();
  return { world, runtime, errors };
}

describe('the recording bar', () => {
  it('registers itself as the bar to focus and shows the phase, time and comments', async () => {
    const { world, runtime } = await barOnRecording();
    const bar = screen.getByRole('region', { name: 'Recording' });
    expect(runtime.rec.barEl).toBe(bar);
    expect(runtime.focusBar()).toBe(true);
    expect(document.activeElement).toBe(bar);
    world.advance(7000);
    world.tick();
    flushSync();
    expect(screen.getByRole('timer', { name: 'Recorded 0:07' })).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Comment at 0:00: first thought' })).toBeTruthy();
    expect(bar.dataset['phase']).toBe('recording');
  });

  it('pauses with its button and with Space on the bar, and resumes', async () => {
    const { runtime } = await barOnRecording();
    await fireEvent.click(screen.getByRole('button', { name: 'Pause' }));
    expect(runtime.rec.phase).toBe('paused');
    expect(screen.getByText('Paused')).toBeTruthy();
    await fireEvent.keyDown(screen.getByRole('region', { name: 'Recording' }), { key: ' ' });
    expect(runtime.rec.phase).toBe('recording');
    expect(screen.getByRole('button', { name: 'Pause' })).toBeTruthy();
  });

  it('saves pending edits, then stops', async () => {
    const order: string[] = [];
    const { world, runtime } = await barOnRecording(async () => void order.push('flush'));
    await fireEvent.click(screen.getByRole('button', { name: 'Stop' }));
    // Stopping finishes the last segment through several hand-offs; a loaded machine may need more than a
    // fixed number of turns for them.
    await vi.waitFor(() => expect(runtime.rec.phase).toBe('idle'));
    expect(order).toEqual(['flush']);
    expect(world.vault.audio().status).toBe('local');
  });

  it('shows a failed flush as an error and keeps recording', async () => {
    const { runtime, errors } = await barOnRecording(async () => {
      throw new Error('Note could not be saved');
    });
    await fireEvent.click(screen.getByRole('button', { name: 'Stop' }));
    await settle();
    expect(errors).toEqual(['Note could not be saved']);
    expect(runtime.rec.phase).toBe('recording');
  });

  it('tells of a microphone interruption', async () => {
    const { world } = await barOnRecording();
    world.streams[0]?.track.mute();
    await settle();
    flushSync();
    expect(screen.getByRole('status').textContent).toBe(
      'Microphone stopped. The saved audio is kept.',
    );
  });
});
