import type { CommandRecord, ShortcutActions } from '../../runtime/index';
import type { VoiceControls } from './voice-controls.svelte';

// What the voice feature offers the registry's commands and the workspace shortcuts.

/** The commands registered with the registry. */
export function voiceCommands(controls: VoiceControls, view: () => Window): CommandRecord[] {
  return [
    {
      id: 'voice.record',
      label: 'Record…',
      icon: 'mic',
      kbd: 'mod+shift+r',
      run: () => controls.openRecordMenu(view()),
    },
    {
      id: 'create.voice-memo',
      label: 'Record voice memo',
      icon: 'mic',
      run: () => controls.record(),
    },
    {
      id: 'create.voice-meeting',
      label: 'Record meeting…',
      icon: 'users',
      run: () => controls.recordMeeting(),
    },
  ];
}

/** The workspace shortcuts that concern recordings: the record action and the Record menu. */
export function voiceShortcuts(controls: VoiceControls, view: () => Window): ShortcutActions {
  return {
    record: () => void controls.record(),
    'record-options': () => controls.openRecordMenu(view()),
  };
}
