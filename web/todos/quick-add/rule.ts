import type { Draft } from './draft';

/** Reads the word at `index`; true when the word was dealt with and later rules must leave it alone. */
export type Rule = (draft: Draft, index: number) => boolean;
