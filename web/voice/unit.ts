import { dispatch, flushAll, VOICE_FEATURE } from '../records/index';
import { confirm, toast, type PageLoader, type UiUnit } from '../runtime/index';
import { voiceCommands } from './controls/voice-commands';
import type { VoiceControls } from './controls/voice-controls.svelte';
import { RECORDING_SECTION } from './page/section';
import { recordingActions } from './library/recording-actions';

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
      registry.actions(
        'note',
        recordingActions({
          liveId: () => (controls.runtime && controls.live ? controls.runtime.rec.id : null),
          flush: flushAll,
          dispatch: (op, args) => dispatch(op, args),
          confirm: (request) => confirm(request),
          toastError: (text) => void toast(text, { tone: 'error' }),
        }),
      );
    },
  };
}
