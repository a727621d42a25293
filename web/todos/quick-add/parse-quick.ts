import { lookup, type WorkspaceState } from '../../records/index';
import { deadlineRule } from './deadline-rule';
import { dayRule } from './day-rule';
import type { Draft } from './draft';
import { durationRule } from './duration-rule';
import { handleRule } from './handle-rule';
import { remindRule } from './remind-rule';
import { repeatRule } from './repeat-rule';
import type { Rule } from './rule';
import { suggestionFor } from './suggestion';
import { tagRule } from './tag-rule';
import { timeRule } from './time-rule';
import type { QuickChip, QuickParse, QuickReminder } from './types';
import { wordsOf } from './words';

// Quick add reads a typed line word by word, left to right; the first rule that recognises a word takes it (and
// perhaps the words after it). Whatever no rule takes is the title. The parser never throws: text it does not
// understand is simply part of the title.

export interface QuickOptions {
  /** `YYYY-MM-DD` in the workspace zone. */
  readonly today: string;
  /** Tags, handles and people come from here; without it no tag or mention is recognised. */
  readonly state?: WorkspaceState;
}

const NOTE_PREFIX = /^\s*note\s*:\s*/i;
const TODO_RULES: readonly Rule[] = [
  tagRule,
  handleRule,
  remindRule,
  durationRule,
  deadlineRule,
  repeatRule,
  timeRule,
  dayRule,
];
// A note keeps its words: only mentions are read, so the note can link the people it names.
const NOTE_RULES: readonly Rule[] = [tagRule, handleRule];
const DEFAULT_DURATION = 30;
const SPACE_BEFORE_FINAL_MARK = / ([.,;:!?])$/;

export function parseQuick(text: string, options: QuickOptions): QuickParse {
  const prefix = NOTE_PREFIX.exec(text);
  const words = wordsOf(text, prefix ? prefix[0].length : 0);
  const draft: Draft = {
    line: text,
    words,
    consumed: words.map(() => false),
    today: options.today,
    ...(options.state ? { names: lookup(options.state) } : {}),
    kind: prefix ? 'note' : 'todo',
    people: [],
    chips: [],
  };
  const rules = prefix ? NOTE_RULES : TODO_RULES;
  for (let index = 0; index < words.length; index += 1) {
    if (draft.consumed[index] === true) continue;
    for (const rule of rules) if (rule(draft, index)) break;
  }
  return finish(draft, options.state);
}

function finish(draft: Draft, state: WorkspaceState | undefined): QuickParse {
  const day = draft.day ?? (draft.time !== undefined ? draft.today : undefined);
  const reminderDay = draft.day ?? draft.today;
  const reminder: QuickReminder | undefined =
    draft.reminder === undefined
      ? undefined
      : 'time' in draft.reminder
        ? { at: `${reminderDay}T${draft.reminder.time}` }
        : { offset: draft.reminder.offset };
  const titleWords = draft.words.filter((_, index) => draft.consumed[index] !== true);
  const title = titleWords
    .map((word) => word.text)
    .join(' ')
    .replace(SPACE_BEFORE_FINAL_MARK, '$1')
    .trim();
  const chips = draft.chips
    .map((chip) => withMoment(chip, reminderDay))
    .sort((a, b) => a.start - b.start);
  const suggestion =
    state && draft.kind === 'todo' ? suggestionFor(state, titleWords, draft.people) : undefined;
  return {
    kind: draft.kind,
    title,
    people: draft.people,
    ...(draft.context !== undefined ? { context: draft.context } : {}),
    ...(day !== undefined ? { day } : {}),
    ...(draft.time !== undefined ? { time: draft.time } : {}),
    ...(draft.time !== undefined || draft.duration !== undefined
      ? { duration: draft.duration ?? DEFAULT_DURATION }
      : {}),
    ...(reminder !== undefined ? { reminder } : {}),
    ...(draft.deadline !== undefined ? { deadline: draft.deadline } : {}),
    ...(draft.repeat !== undefined ? { repeat: draft.repeat } : {}),
    chips,
    ...(suggestion ? { suggestion } : {}),
  };
}

/** A reminder chip read as a clock time gets its moment on the todo's day. */
function withMoment(chip: QuickChip, day: string): QuickChip {
  if (chip.kind !== 'reminder' || typeof chip.value !== 'string') return chip;
  return { ...chip, value: { at: `${day}T${chip.value}` } };
}
