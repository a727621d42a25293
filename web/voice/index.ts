// The voice feature: recording controls and the way to the recording runtime. The runtime itself
// (./runtime/index.ts) is a module of its own, loaded on first use; the voice operations (./ops/index.ts) load with
// the operation engine.

import { VoiceControls, type VoiceControlsOptions } from './controls/voice-controls.svelte';

export { VoiceControls, type VoiceControlsOptions } from './controls/voice-controls.svelte';
export { default as RecordingBar } from './controls/RecordingBar.svelte';
export { default as RunningStatus } from './controls/RunningStatus.svelte';
export { default as VoiceWelcome } from './controls/VoiceWelcome.svelte';
export { recordMenuItems, recordMenuPoint, RECORD_MENU } from './controls/record-menu';
export { welcomeFor, WELCOME_NOTE } from './controls/welcome';
export { clockText, commentLine } from './format/clock-text';
export type { RecordingRuntime } from './runtime/index';

/** The document's voice controls, with the runtime loaded from its own module the first time it is needed. */
export function createVoiceControls(options: Omit<VoiceControlsOptions, 'load'>): VoiceControls {
  return new VoiceControls({
    ...options,
    load: async () => (await import('./runtime/index')).createRecordingRuntime(),
  });
}
