import { getContext, setContext } from 'svelte';
import type { VoiceControls } from './voice-controls.svelte';

// Pages get only their route from the outlet; the voice page finds the document's voice controls in the context
// the root component gives everything below it.

const VOICE_CONTROLS = Symbol('voice controls');

/** Gives the component tree below the caller the voice controls; call while a component initialises. */
export function provideVoiceControls(controls: VoiceControls): void {
  setContext(VOICE_CONTROLS, controls);
}

/** The voice controls an ancestor provided, or null; call while a component initialises. */
export function providedVoiceControls(): VoiceControls | null {
  return getContext<VoiceControls | undefined>(VOICE_CONTROLS) ?? null;
}
