import {
  EVENT_TYPE,
  FOLDER_TYPE,
  ITEM_TYPE,
  MARK_TYPE,
  NOTE_TYPE,
  ORG_TYPE,
  PERSON_TYPE,
  PLACE_TYPE,
  PROJECT_TYPE,
  PROPOSAL_TYPE,
  SETTINGS_TYPE,
  TODO_TYPE,
  TOPIC_TYPE,
  TRANSCRIPT_TYPE,
} from '../types/descriptors';
import type { FeatureDefinition, TimelineSource } from './feature';
import { defineFeature, sealRegistry } from './registry';

// The features of this build, in definition order. The kernel is defined as soon as the record module loads; the
// entry module defines the rest and seals.

export const KERNEL_FEATURE: FeatureDefinition = {
  id: 'kernel',
  depends: [],
  vault: 'settings',
  types: [ITEM_TYPE, FOLDER_TYPE, PROPOSAL_TYPE, MARK_TYPE, SETTINGS_TYPE],
};

export const INBOX_FEATURE: FeatureDefinition = {
  id: 'inbox',
  depends: ['todos'],
  vault: 'inbox',
  types: [],
};
export const TODOS_FEATURE: FeatureDefinition = {
  id: 'todos',
  depends: [],
  vault: 'todos',
  types: [TODO_TYPE],
};
export const CALENDAR_FEATURE: FeatureDefinition = {
  id: 'calendar',
  depends: ['todos'],
  vault: 'calendar',
  types: [EVENT_TYPE],
};
export const NOTES_FEATURE: FeatureDefinition = {
  id: 'notes',
  depends: [],
  vault: 'notes',
  types: [NOTE_TYPE],
};
export const WIKI_FEATURE: FeatureDefinition = {
  id: 'wiki',
  depends: ['notes'],
  vault: 'wiki',
  types: [TOPIC_TYPE],
};
export const PEOPLE_FEATURE: FeatureDefinition = {
  id: 'people',
  depends: [],
  vault: 'people',
  types: [PERSON_TYPE, ORG_TYPE],
};
export const PROJECTS_FEATURE: FeatureDefinition = {
  id: 'projects',
  depends: [],
  vault: 'projects',
  types: [PROJECT_TYPE],
};
export const REAL_ESTATE_FEATURE: FeatureDefinition = {
  id: 'real-estate',
  depends: [],
  vault: 'real-estate',
  types: [PLACE_TYPE],
};
export const VOICE_FEATURE: FeatureDefinition = {
  id: 'voice',
  depends: ['notes', 'flow'],
  vault: 'voice',
  types: [TRANSCRIPT_TYPE],
};

/** The calendar sources the todos and calendar features contribute; their Parts build them. */
export interface FeatureTimelines {
  readonly todos?: TimelineSource;
  readonly calendar?: TimelineSource;
}

/** The features after the kernel, in definition order, with the given timeline sources attached. */
export function workspaceFeatures(sources: FeatureTimelines = {}): FeatureDefinition[] {
  const withTimeline = (
    feature: FeatureDefinition,
    timeline: TimelineSource | undefined,
  ): FeatureDefinition => (timeline ? { ...feature, timeline } : feature);
  return [
    INBOX_FEATURE,
    withTimeline(TODOS_FEATURE, sources.todos),
    withTimeline(CALENDAR_FEATURE, sources.calendar),
    NOTES_FEATURE,
    WIKI_FEATURE,
    PEOPLE_FEATURE,
    PROJECTS_FEATURE,
    REAL_ESTATE_FEATURE,
    VOICE_FEATURE,
  ];
}

/** Boot step: define every feature after the kernel, then seal. */
export function defineWorkspaceFeatures(sources: FeatureTimelines = {}): void {
  for (const feature of workspaceFeatures(sources)) defineFeature(feature);
  sealRegistry();
}
