import { describe, expect, it } from 'vitest';
import { note } from '../testing/records';
import { opensTitleFirst } from './title-first';

const CREATED = '2026-10-01T09:00:00';
const SOON = '2026-10-01T09:00:04';

describe('a note made a moment ago under a stand-in name', () => {
  it.each<[string, string, string, string, boolean]>([
    ['Untitled, empty, 4 s old', 'Untitled', '', SOON, true],
    [
      'Untitled page 2 holding only its heading',
      'Untitled page 2',
      '# Untitled page 2\n',
      SOON,
      true,
    ],
    ['Untitled 3', 'Untitled 3', '', SOON, true],
    ['a text under the heading', 'Untitled', '# Untitled\n\nsoil', SOON, false],
    ['a real name', 'Plan', '', SOON, false],
    ['a name that only starts like the stand-in', 'Untitled plan', '', SOON, false],
    ['lower case', 'untitled', '', SOON, false],
    ['exactly 10 s old', 'Untitled', '', '2026-10-01T09:00:10', false],
    ['9 s old', 'Untitled', '', '2026-10-01T09:00:09', true],
    ['a clock behind the creation', 'Untitled', '', '2026-10-01T08:59:59', false],
    ['an unreadable clock', 'Untitled', '', 'soon', false],
  ])('%s: %s', (_, title, body, now, expected) => {
    expect(
      opensTitleFirst(note('n', title, 'folder:x', { created: CREATED }), body, title, now),
    ).toBe(expected);
  });

  it('never applies to a recording', () => {
    const recording = note('r', 'Untitled', 'folder:x', {
      created: CREATED,
      audio: { segments: [] },
    });
    expect(opensTitleFirst(recording, '', 'Untitled', SOON)).toBe(false);
  });
});
