// The voice feature: recording controls and the way to the recording runtime. The runtime itself
// (./runtime/index.ts) is a module of its own, loaded on first use; the voice operations (./ops/index.ts) load with
// the operation engine.

import { currentBackend } from '../records/index';
import { toast } from '../runtime/index';
import { measureAudioCapacity, type MediaAuthority } from '../vault/index';
import { VoiceControls, type VoiceControlsOptions } from './controls/voice-controls.svelte';

export { VoiceControls, type VoiceControlsOptions } from './controls/voice-controls.svelte';
export { default as RecordButtons } from './controls/RecordButtons.svelte';
export { default as RecordingBar } from './controls/RecordingBar.svelte';
export { default as RunningStatus } from './controls/RunningStatus.svelte';
export { default as CommentAlerts } from './page/CommentAlerts.svelte';
export { default as VoiceWelcome } from './controls/VoiceWelcome.svelte';
export { default as VoiceLibrary } from './library/VoiceLibrary.svelte';
export { provideVoiceControls } from './controls/voice-context';
export { recordRailTool } from './controls/rail-record';
export { voiceUnit, type VoiceUiUnit } from './unit';
export { voiceCommands, voiceShortcuts } from './controls/voice-commands';
export {
  isRecording,
  recordingCommands,
  recordingMenuItems,
  recordingSearch,
  type RecordingActions,
} from './controls/palette-entries';
export { recordMenuItems, recordMenuPoint, RECORD_MENU } from './controls/record-menu';
export { welcomeFor, WELCOME_NOTE } from './controls/welcome';
export { clockText, commentLine } from './format/clock-text';
export { commentsExport, writeWav } from './excerpts/index';
export type { RecordingRuntime } from './runtime/index';

type WithMedia = { mediaAuthority?: () => MediaAuthority | null };

/** The document's voice controls, with the runtime loaded from its own module the first time it is needed. */
export function createVoiceControls(
  options: Omit<VoiceControlsOptions, 'load' | 'measure'>,
): VoiceControls {
  return new VoiceControls({
    toastInfo: (text) => void toast(text),
    ...options,
    load: async () => (await import('./runtime/index')).createRecordingRuntime(),
    measure: () =>
      measureAudioCapacity((currentBackend() as WithMedia | null)?.mediaAuthority?.() ?? null),
  });
}
