// Notes and knowledge: pages and folders, their rules and operations (registered by importing ./ops/index), the
// notes area's views and the object page.

export { notesUnit } from './unit';
export { default as ObjectPagePart } from './views/ObjectPagePart.svelte';
export { default as KnowledgeTree } from './views/KnowledgeTree.svelte';
export { moveTargets, pageCount, pagesOf, pageTitle, subfolders } from './folders/queries';
export { filingCheck, folderNameCheck, moveCheck } from './folders/checks';
export { deletePlan } from './folders/delete-plan';
