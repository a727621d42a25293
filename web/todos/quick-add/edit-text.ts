import type { QuickChip, QuickParse } from './types';

// Edits of the typed line that the quick-add field offers: accepting a suggested mention, and taking a recognised
// phrase back into the title by quoting it (a quoted word matches no rule).

/** The line with the suggested word replaced by its mention; the line as it is without a suggestion. */
export function acceptSuggestion(text: string, result: QuickParse): string {
  const suggestion = result.suggestion;
  if (!suggestion || text.slice(suggestion.start, suggestion.end) !== suggestion.word) return text;
  return text.slice(0, suggestion.start) + suggestion.insert + text.slice(suggestion.end);
}

/** The line with the chip's text in double quotation marks; unchanged when the chip is not from this line. */
export function unparse(text: string, chip: QuickChip): string {
  if (text.slice(chip.start, chip.end) !== chip.raw) return text;
  return `${text.slice(0, chip.start)}"${chip.raw}"${text.slice(chip.end)}`;
}
