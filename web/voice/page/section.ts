import type { StoredRecord } from '../../records/index';
import type { SectionRecord } from '../../runtime/index';

// The Recording section on the object page of every record with an audio facet.

export const hasAudio = (record: StoredRecord): boolean =>
  typeof record.audio === 'object' && record.audio !== null && !Array.isArray(record.audio);

export const RECORDING_SECTION: SectionRecord = {
  key: 'recording',
  order: 5,
  label: 'Recording',
  load: () => import('./RecordingSection.svelte'),
  when: hasAudio,
};
