// A line cut into words at white space, each remembering where it stands in the whole line.

export interface Word {
  readonly text: string;
  readonly start: number;
  readonly end: number;
}

const NON_SPACE = /\S+/g;

/** The words of `line` from `from` on. */
export function wordsOf(line: string, from = 0): Word[] {
  const words: Word[] = [];
  NON_SPACE.lastIndex = from;
  for (let match = NON_SPACE.exec(line); match; match = NON_SPACE.exec(line)) {
    words.push({ text: match[0], start: match.index, end: match.index + match[0].length });
  }
  return words;
}
