import { describe, expect, it } from 'vitest';
import { parseSegments, shownText, speakerName, writeSegments, type Segment } from './index';

describe('transcript body', () => {
  it('numbers only the valid lines, from 0', () => {
    const body = [
      '00:00:01.0–00:00:03.5 me: Hello there',
      '00:00:05.0–00:00:04.0 them: ends before it starts',
      'a free line',
      '00:00:03.5–00:00:03.5 them: instant\r',
      '01:02:03.4–01:02:09.9 s9: late',
    ].join('\n');
    expect(parseSegments(body)).toEqual([
      { start: 10, end: 35, speaker: 'me', text: 'Hello there' },
      { start: 35, end: 35, speaker: 'them', text: 'instant' },
      { start: 37234, end: 37299, speaker: 's9', text: 'late' },
    ]);
  });

  it.each([
    ['a hyphen instead of the en dash', '00:00:01.0-00:00:03.5 me: x'],
    ['an unknown speaker', '00:00:01.0–00:00:03.5 s0: x'],
    ['a capitalised speaker', '00:00:01.0–00:00:03.5 Me: x'],
    ['two digits of tenths', '00:00:01.00–00:00:03.5 me: x'],
    ['a single-digit hour', '0:00:01.0–00:00:03.5 me: x'],
    ['no space after the colon', '00:00:01.0–00:00:03.5 me:x'],
    ['leading space', ' 00:00:01.0–00:00:03.5 me: x'],
  ])('does not read a line with %s', (_name, line) => {
    expect(parseSegments(line)).toEqual([]);
  });

  it('reads only the first 1,048,576 characters', () => {
    const line = '00:00:01.0–00:00:03.5 me: x';
    const fits = 'y'.repeat(1_048_576 - line.length - 1) + '\n' + line;
    expect(parseSegments(fits)).toEqual([{ start: 10, end: 35, speaker: 'me', text: 'x' }]);
    expect(parseSegments(`y${fits}`)).toEqual([{ start: 10, end: 35, speaker: 'me', text: '' }]);
    expect(parseSegments(`yy${fits}`)).toEqual([]);
  });

  it('writes one line per segment and makes line breaks inside a text spaces', () => {
    const segments: Segment[] = [
      { start: 0, end: 625, speaker: 'them', text: 'one\r\ntwo\nthree' },
      { start: 3599999, end: 3599999, speaker: 's2', text: '' },
    ];
    const body = writeSegments(segments);
    expect(body).toBe('00:00:00.0–00:01:02.5 them: one two three\n99:59:59.9–99:59:59.9 s2: \n');
    expect(writeSegments(parseSegments(body))).toBe(body);
  });

  it.each([
    ['me', 'Me'],
    ['them', 'Them'],
    ['s3', 'Speaker 3'],
  ] as const)('names the speaker %s "%s"', (speaker, name) => {
    expect(speakerName(speaker)).toBe(name);
  });

  it('shows a correction in place of the segment text', () => {
    const segment: Segment = { start: 0, end: 10, speaker: 'me', text: 'teh' };
    const corrections = [{ i: 1, text: 'the', at: '2026-03-05T14:07:09' }];
    expect([shownText(segment, 0, corrections), shownText(segment, 1, corrections)]).toEqual([
      'teh',
      'the',
    ]);
  });
});
