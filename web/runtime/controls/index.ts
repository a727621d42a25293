// Small controls that the shell, the rail, the overlays and the features share. They sit below all of them, so
// each imports them downward.

export { default as Icon } from './Icon.svelte';
export { default as KeyCaps } from './KeyCaps.svelte';
export { default as SectionLabel } from './SectionLabel.svelte';
export { default as SegmentedControl } from './SegmentedControl.svelte';
export type { Segment } from './SegmentedControl.svelte';
export { segmentStep } from './segments';
