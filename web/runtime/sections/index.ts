// The sections at the foot of object pages that every record type shares: the record's backlinks and its
// activity. Their rows come from the records layer; these components render them.

export { default as ActivitySection } from './ActivitySection.svelte';
export { default as BacklinksSection } from './BacklinksSection.svelte';
export type { ActivityLoader } from './activity-section.svelte';
