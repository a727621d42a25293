import { VOICE_FEATURE } from '../records/index';
import type { PageLoader, UiUnit } from '../runtime/index';
import { voiceCommands } from './controls/voice-commands';
import type { VoiceControls } from './controls/voice-controls.svelte';
import { RECORDING_SECTION } from './page/section';

// The voice unit: the voice page in the notes page's place, and the recording commands of the registry.

export interface VoiceUiUnit extends UiUnit {
  /** The page that takes the place of the notes page. */
  readonly notesPage: PageLoader;
}

const voicePage: PageLoader = () => import('./controls/VoicePage.svelte');

export function voiceUnit(controls: VoiceControls, view: () => Window): VoiceUiUnit {
  return {
    feature: VOICE_FEATURE,
    name: 'Voice',
    icon: 'mic',
    sidebar: [],
    notesPage: voicePage,
    register(registry) {
      for (const command of voiceCommands(controls, view)) registry.command(command);
      registry.section('note', RECORDING_SECTION);
    },
  };
}
