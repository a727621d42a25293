// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { closeMenu, menus } from '../../runtime/index';
import { RecordingRuntime } from '../runtime/index';
import { fakeWorld, settle } from '../runtime/testing/fakes';
import { voiceCommands, voiceShortcuts } from './voice-commands';
import { VoiceControls } from './voice-controls.svelte';

afterEach(() => closeMenu());

function setUp() {
  const world = fakeWorld();
  const controls = new VoiceControls({
    load: async () => new RecordingRuntime(world.ports),
    go: () => undefined,
    flush: async () => undefined,
    closeSettings: () => undefined,
    toastError: () => undefined,
  });
  return {
    world,
    controls,
    shortcuts: voiceShortcuts(controls, () => window),
    commands: voiceCommands(controls, () => window),
  };
}

describe('the voice shortcuts and commands', () => {
  it('the record key starts a memo when idle and goes to the recording when live', async () => {
    const { world, controls, shortcuts } = setUp();
    shortcuts.record?.();
    await settle();
    expect(controls.phase).toBe('recording');
    let focused = 0;
    controls.runtime?.rec.registerBar({ focus: () => (focused += 1) });
    shortcuts.record?.();
    await settle();
    expect(focused).toBe(1);
    expect(world.vault.calls.filter((call) => call.op === 'voice.start')).toHaveLength(1);
  });

  it('the options key opens the Record menu when idle and focuses the bar when live', async () => {
    const { controls, shortcuts } = setUp();
    shortcuts['record-options']?.();
    expect(menus.current?.options.label).toBe('Record');
    expect(menus.current?.items.map((item) => item.label)).toContain('Meeting…');
    closeMenu();
    await controls.record();
    let focused = 0;
    controls.runtime?.rec.registerBar({ focus: () => (focused += 1) });
    shortcuts['record-options']?.();
    expect(menus.current).toBeNull();
    expect(focused).toBe(1);
  });

  it('registers the three voice commands', () => {
    const { commands } = setUp();
    expect(commands.map((command) => [command.id, command.label])).toEqual([
      ['voice.record', 'Record…'],
      ['create.voice-memo', 'Record voice memo'],
      ['create.voice-meeting', 'Record meeting…'],
    ]);
  });
});
