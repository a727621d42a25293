import { describe, expect, it } from 'vitest';
import {
  commentCount,
  commentList,
  freeNotes,
  hidesHeading,
  parseCommentLine,
  replaceLineText,
  withComment,
  withNotes,
} from './comment-model';

describe('parseCommentLine', () => {
  it.each([
    ['[1:02:03] word', { ms: 3_723_000, at: '1:02:03', text: 'word' }],
    ['[61:00] word', { ms: 3_660_000, at: '61:00', text: 'word' }],
    ['[0:07] the harbour', { ms: 7000, at: '0:07', text: 'the harbour' }],
    ['   [12:30]\tindented  text  ', { ms: 750_000, at: '12:30', text: 'indented  text' }],
    ['[00:00] zero padded', { ms: 0, at: '00:00', text: 'zero padded' }],
    ['[1:1:00] short minutes', { ms: 3_660_000, at: '1:1:00', text: 'short minutes' }],
  ])('%j is a comment', (line, expected) => {
    expect(parseCommentLine(line)).toEqual(expected);
  });

  it.each([
    '[1:2] word',
    '[0:07]',
    '[0:07]   ',
    '[0:07]word',
    '[123:00] three minute digits',
    'text [0:07] later',
    '- [0:07] in a list',
  ])('%j is no comment', (line) => {
    expect(parseCommentLine(line)).toBeNull();
  });
});

describe('commentList', () => {
  const body = '# Memo\n\nSome notes\n[0:10] second\n[0:05] first\nplain\n[0:10] tie typed';
  it('lists typed comments and marks by time, typed first at equal times', () => {
    const list = commentList(body, [{ ms: 10_000, label: 'tie mark' }, { ms: 2000 }]);
    expect(list.map((c) => [c.key, c.ms, c.at, c.text, c.bare])).toEqual([
      ['mark:1', 2000, '0:02', 'Mark', true],
      ['typed:1', 5000, '0:05', 'first', false],
      ['typed:0', 10_000, '0:10', 'second', false],
      ['typed:2', 10_000, '0:10', 'tie typed', false],
      ['mark:0', 10_000, '0:10', 'tie mark', false],
    ]);
  });

  it('remembers where each comment lives and what an edit must find there', () => {
    const list = commentList(body, [{ ms: 2000 }]);
    expect(list.find((c) => c.key === 'typed:0')).toMatchObject({
      kind: 'line',
      place: 3,
      expected: '[0:10] second',
    });
    expect(list.find((c) => c.key === 'mark:0')).toMatchObject({
      kind: 'mark',
      place: 0,
      expected: '{"ms":2000}',
    });
  });
});

describe('heading rule and free-form notes', () => {
  it.each([
    ['# Voice memo · 5. 3. 14:07\n\n', 'Voice memo · 5. 3. 14:07', true],
    ['\n\n#   Café  Talk \nx', 'cafe talk', true],
    ['# Old name\n', 'New name', false],
    ['Intro\n# Memo', 'Memo', false],
    ['## Memo', 'Memo', false],
    ['', 'Memo', false],
  ])('%j with title %j hides its heading: %s', (body, title, hidden) => {
    expect(hidesHeading(body, title)).toBe(hidden);
  });

  it.each([
    ['# Memo\n\nfirst thought\n[0:01] c\n\nsecond\n', true, 'first thought\n\nsecond'],
    ['# Old name\n\n[0:01] c\n', false, '# Old name'],
    ['# Memo\n\n[0:01] c\n', true, ''],
  ])('notes of %j (heading hidden: %s)', (body, hide, notes) => {
    expect(freeNotes(body, hide)).toBe(notes);
  });

  it.each([
    ['# Memo\n\n', [], 0],
    ['# Memo\n\n[0:01] a\n[0:02] b\n', [{ ms: 1 }], 3],
    ['# Memo\n\nnotes\n', [], 1],
    ['# Renamed\n\n', [], 1],
  ])('count of %j with %j marks', (body, marks, count) => {
    expect(commentCount(body, marks, 'Memo')).toBe(count);
  });
});

describe('writing comments into the body', () => {
  it.each([
    ['# Memo\n\n', 7_900, 'the  harbour\n', '# Memo\n\n[0:07] the harbour\n'],
    ['# Memo\n\n[0:01] a\n', 3_723_000, 'b', '# Memo\n\n[0:01] a\n\n[1:02:03] b\n'],
  ])('adds to %j at %i ms', (body, ms, text, expected) => {
    expect(withComment(body, ms, text)).toBe(expected);
  });

  it.each([
    ['[0:07] old', 'new  text ', '[0:07] new text'],
    ['  [1:00:00]\t\told', 'x', '  [1:00:00]\t\tx'],
  ])('replacing the text of %j', (line, text, expected) => {
    expect(replaceLineText(line, text)).toBe(expected);
  });

  it('keeps the heading and the comment lines around new notes, blank lines between', () => {
    const body = '# Memo\nold notes\n[0:01] one\nmore old\n  [0:02] two\n';
    expect(withNotes(body, true, '  new notes \n')).toBe(
      '# Memo\n\nnew notes\n\n[0:01] one\n\n[0:02] two\n',
    );
    expect(withNotes(body, false, '')).toBe('[0:01] one\n\n[0:02] two\n');
  });
});
