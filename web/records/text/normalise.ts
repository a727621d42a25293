// One folding of text for every comparison and lookup, so that "Čaša", "casa" and " CASA " meet.

const COMBINING_MARKS = /[\u0300-\u036f]/g;
const WHITE_SPACE_RUN = /\s+/g;
const LETTERS_WITHOUT_DECOMPOSITION: Readonly<Record<string, string>> = {
  đ: 'd',
  Đ: 'd',
  ł: 'l',
  Ł: 'l',
  ß: 'ss',
  ø: 'o',
  Ø: 'o',
};
const UNDECOMPOSED = /[đĐłŁßøØ]/g;

/** Decomposed, without diacritics, lower case, white space collapsed and trimmed. */
export function normalise(text: string): string {
  return text
    .normalize('NFD')
    .replace(COMBINING_MARKS, '')
    .replace(UNDECOMPOSED, (letter) => LETTERS_WITHOUT_DECOMPOSITION[letter] ?? letter)
    .toLowerCase()
    .replace(WHITE_SPACE_RUN, ' ')
    .trim();
}
