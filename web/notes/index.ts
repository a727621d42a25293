// Notes and knowledge: pages and folders, their rules and operations (registered by importing ./ops/index), the
// notes area's views and the object page.

export { notesPage, notesUnit } from './unit';
export { default as ObjectPagePart } from './views/ObjectPagePart.svelte';
export { default as RecordProperties } from './views/RecordProperties.svelte';
export { deleteWithDialog } from './views/delete-with-dialog';
export { notesFolderTargets } from './views/folder-targets';
export { recordRenamer } from './views/record-renamer';
// The item sheet, and the runner it hands the facet parts features register as the sheets `todo` (the task) and
// `event-time` (the time).
export { createSheetLoader, itemSheetLoader, recordSheetLoader } from './sheets/loader';
export { itemSheetRunner } from './sheets/runner-context';
export type { SheetRun } from './sheets/runner-context';
export { default as KnowledgeTree } from './views/KnowledgeTree.svelte';
export { moveTargets, pageCount, pagesOf, pageTitle, subfolders } from './folders/queries';
export {
  deleteCheck,
  filingCheck,
  folderNameCheck,
  movableCheck,
  moveCheck,
  renameCheck,
} from './folders/checks';
export { deletePlan } from './folders/delete-plan';

// Note bodies: the markdown subset and its renderers, the drafts that keep typed text, and the body editor.
export {
  inlineText,
  parseInline,
  parseMarkdown,
  previewText,
  toggleTaskBox,
} from './markdown/index';
export type { Block, Inline, ListItem, ParseOptions } from './markdown/index';
export { default as Markdown } from './render/Markdown.svelte';
export type { MarkdownEnvironment } from './render/environment';
export { createOffers, stateResolver } from './render/references';
export type { CreateOffer, ResolvedReference } from './render/references';
export { default as BodyEditor } from './editor/BodyEditor.svelte';
export { default as BodySection } from './editor/BodySection.svelte';
export { default as InlineTextField } from './editor/InlineTextField.svelte';
export type { CommitAnswer, InlineCommit } from './editor/inline-field.svelte';
export { default as DraftRecovery } from './drafts/DraftRecovery.svelte';
export { noteDrafts } from './drafts/document-drafts';
export {
  documentBodyPorts,
  flushNoteDrafts,
  noteDraftsReloadSafe,
  offerMenu,
  suggestionCreator,
} from './editor/document-ports';
