import { describe, expect, it } from 'vitest';
import { contentHash } from './content-hash';

// Expected values from `printf '%s' <text> | git hash-object --stdin`.
describe('contentHash', () => {
  it.each([
    ['', 'e69de29bb2d1d6434b8b29ae775ad8c2e48c5391'],
    ['hello', 'b6fc4c620b67d95f953a5c1c1230aaab5db5a1b0'],
    ['hello\n', 'ce013625030ba8dba906f756967f9e9ca394464a'],
    ['# Plan\n\n- [ ] ask Ana @ana\n', '4d21c124beee9ee28c98d6a97f3e122108956684'],
    // Multi-byte text: the header counts UTF-8 bytes, not UTF-16 units.
    ['Čaša & Łódź — 😀', '6e36396b69f7e72edbc09148addfef547e8ba8d0'],
  ])('hashes %j like a git blob', (text, expected) => {
    expect(contentHash(text)).toBe(expected);
  });
});
