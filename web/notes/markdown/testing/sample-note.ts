// A long, ordinary note for benchmarks: meetings with headings, mentions, links, task lists, a callout, a table
// and code, repeated up to the length asked for.

const SECTION = [
  '## Meeting with @ana about #garden',
  '',
  'We went through **the plan** and _the budget_; see [[Plan|the plan]] and https://example.com/a?b=c.',
  'Invoice 12/2024 is ~~paid~~ still open. `code` and [a link](https://example.com "title").',
  '',
  '- [ ] call the roofer',
  '- [x] order tiles',
  '  - 400 pieces',
  '1. first',
  '2) second',
  '',
  '> [!warning] Careful',
  '> the ladder is broken',
  '',
  '| item | cost |',
  '|:-----|-----:|',
  '| tiles | 1200 € |',
  '',
  '```js',
  'const x = 1;',
  '```',
  '',
].join('\n');

export function sampleNote(length: number): string {
  return SECTION.repeat(Math.ceil(length / SECTION.length)).slice(0, length);
}
