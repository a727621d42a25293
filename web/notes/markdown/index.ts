// The markdown subset of note bodies: parsing into plain block and inline nodes, the plain-text preview of lists,
// the filter of link addresses and the flip of task boxes. Pure: no Svelte and no DOM, so the renderers can only
// ever show these nodes as text and elements.

export { parseMarkdown, BODY_CUT, CUT_NOTICE, FALLBACK_LENGTH } from './blocks';
export { parseInline, INLINE_DEPTH } from './inline';
export { inlineText, previewText, PREVIEW_LENGTH } from './plain-text';
export { allowedAddress } from './addresses';
export type { AllowedAddress } from './addresses';
export { toggleTaskBox } from './task-box';
export type {
  Alignment,
  Block,
  BlockKind,
  Inline,
  InlineKind,
  ListItem,
  ParseOptions,
} from './nodes';
