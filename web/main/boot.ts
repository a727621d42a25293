import {
  BASE_UNIT,
  type PageLoader,
  type UiRegistration,
  type UiRegistry,
  type UiUnit,
} from '../runtime/index';
import type { BaseSection } from './base-sections';

// The boot of the entry module, in its fixed order. Every step up to mounting runs synchronously while the entry
// module evaluates, so a registration fault (a build fault) throws before anything is mounted.

/** The voice unit also brings the page that takes the place of the notes page. */
export interface VoiceUnit extends UiUnit {
  readonly notesPage: PageLoader;
}

/** The feature units of this build; a feature that does not exist yet is simply absent. */
export interface BootUnits {
  readonly todos?: UiUnit;
  readonly calendar?: UiUnit;
  readonly notes?: UiUnit;
  /** The reminder contributions; they count as unit `notes`. */
  readonly reminders?: (registry: UiRegistration) => void;
  readonly voice?: VoiceUnit;
}

export interface BootPlan {
  readonly registry: UiRegistry;
  /** Preloads modules where the webview cannot. */
  readonly preload: () => void;
  /** Defines every feature after the kernel, then seals the feature registry. */
  readonly defineFeatures: () => void;
  /** Hands the operation module's loader to the operation layer. */
  readonly connectOps: () => void;
  readonly baseSections: readonly BaseSection[];
  readonly units: BootUnits;
  /** Mounts the root component. */
  readonly mount: () => void;
}

const NOTES_UNIT = 'notes';

function registerUnit(registry: UiRegistry, unit: UiUnit): void {
  registry.setUnit(unit.feature.id);
  if (unit.sidebar.length > 0) registry.sidebar(unit.sidebar);
  unit.register(registry);
}

export function boot(plan: BootPlan): void {
  const { registry, units } = plan;
  plan.preload();
  plan.defineFeatures();
  plan.connectOps();

  registry.setUnit(BASE_UNIT);
  for (const { type, section } of plan.baseSections) registry.section(type, section);

  for (const unit of [units.todos, units.calendar, units.notes]) {
    if (unit) registerUnit(registry, unit);
  }
  if (units.reminders) {
    registry.setUnit(NOTES_UNIT);
    units.reminders(registry);
  }
  if (units.voice) registerUnit(registry, units.voice);

  // The two sanctioned exceptions to the keyed-put rule: the voice library is this build's notes page, and a
  // transcript is shown inside the recording rather than as a section of its own.
  if (units.voice) registry.replacePage('notes', units.voice.notesPage);
  registry.removeSection('note', 'transcript');

  plan.mount();
}
