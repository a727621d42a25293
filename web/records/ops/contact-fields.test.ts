import { describe, expect, test } from 'vitest';
import { org, person, todo } from '../testing/fixtures';
import { recordById } from '../selectors/records';
import { EMAIL_SAMPLE } from './contact-fields';
import { RULE_ACTOR, refusal, run, shapeOf, workspace } from './testing/test-kit';
import './index';

const base = workspace([
  person('ana', 'Ana Novak', { emails: [{ value: 'ana@home.si' }], birthday: '--03-14' }),
  org('acme', 'Acme'),
  todo('a', 'Todo'),
]);

const set = (id: string, key: string, value: unknown, extra: Record<string, unknown> = {}) => ({
  id,
  key,
  value,
  ...extra,
});
const entries = (n: number) =>
  Array.from({ length: n }, (_, i) => ({ value: `+386 40 000 ${100 + i}` }));

describe('people.field.set', () => {
  test.each([
    [
      'emails are trimmed, empty labels dropped',
      set('person:ana', 'emails', [{ value: ' a@b.si ', label: ' ', pref: true }]),
      'emails',
      [{ value: 'a@b.si', pref: true }],
    ],
    [
      'phones of an organisation',
      set('org:acme', 'phones', [{ value: '+386 (1) 234-567', label: 'desk' }]),
      'phones',
      [{ value: '+386 (1) 234-567', label: 'desk' }],
    ],
    ['an empty list removes the field', set('person:ana', 'emails', []), 'emails', undefined],
    [
      'urls of a person',
      set('person:ana', 'urls', [{ value: 'https://ana.si' }]),
      'urls',
      [{ value: 'https://ana.si' }],
    ],
    ['a birthday without a year', set('person:ana', 'birthday', '--02-29'), 'birthday', '--02-29'],
    ['an empty birthday removes it', set('person:ana', 'birthday', ''), 'birthday', undefined],
    [
      'how we met is trimmed',
      set('person:ana', 'howWeMet', '  At the fair  '),
      'howWeMet',
      'At the fair',
    ],
    [
      'groups are distinct and not empty',
      set('person:ana', 'groups', ['family', '', 'family', 'work']),
      'groups',
      ['family', 'work'],
    ],
  ])('%s', (_, args, key, expected) => {
    const { state, result } = run(base, 'people.field.set', args);
    const record = recordById(state, String(args.id));
    if (expected === undefined) expect(record).not.toHaveProperty(key);
    else expect(record?.[key]).toEqual(expected);
    expect(result.activity).toMatchObject([{ verb: 'edited', text: `Changed ${key}` }]);
  });

  test('the toast is the given text, cut to 80 characters, with undo', () => {
    const { result } = run(
      base,
      'people.field.set',
      set('person:ana', 'howWeMet', 'School', { toast: 'z'.repeat(90) }),
    );
    expect(result.toast).toEqual({ text: 'z'.repeat(80), undo: true });
  });

  test('an unchanged value changes nothing', () => {
    const { state } = run(base, 'people.field.set', set('person:ana', 'birthday', '--03-14'));
    expect(state).toBe(base);
  });

  const bad = (message: string, field: string) => ({ code: 'invalid', message, field });
  test.each([
    [
      'a todo',
      set('todo:a', 'emails', []),
      { code: 'invalid', message: 'Only people and organizations have these fields' },
    ],
    ['21 entries', set('person:ana', 'phones', entries(21)), bad('Up to 20 phones', 'phones')],
    [
      'two primaries',
      set('person:ana', 'emails', [
        { value: 'a@b.si', pref: true },
        { value: 'c@d.si', pref: true },
      ]),
      bad('Only one entry can be primary', 'emails'),
    ],
    [
      'an empty value',
      set('person:ana', 'addresses', [{ value: '  ' }]),
      bad('Type a value or remove the entry', 'addresses'),
    ],
    [
      'a long label',
      set('person:ana', 'emails', [{ value: 'a@b.si', label: 'l'.repeat(41) }]),
      bad('A label is up to 40 characters', 'emails'),
    ],
    [
      'an address without @',
      set('person:ana', 'emails', [{ value: 'ana at home' }]),
      bad(`Type an address like ${EMAIL_SAMPLE}`, 'emails'),
    ],
    [
      'a phone with letters',
      set('org:acme', 'phones', [{ value: 'call me' }]),
      bad('Type a phone number like +386 40 000 000', 'phones'),
    ],
    ['urls of an organisation', set('org:acme', 'urls', []), bad('Unknown property urls', 'key')],
    [
      'a birthday of an organisation',
      set('org:acme', 'birthday', '--03-14'),
      bad('Unknown property birthday', 'key'),
    ],
    [
      'an impossible date',
      set('person:ana', 'metOn', '2025-02-29'),
      bad("2025-02-29 isn't a date", 'metOn'),
    ],
    [
      'a long story',
      set('person:ana', 'howWeMet', 'x'.repeat(501)),
      bad('Up to 500 characters', 'howWeMet'),
    ],
    ['any other key', set('person:ana', 'role', 'Lead'), bad('Unknown property role', 'key')],
  ])('refuses %s', (_, args, expected) => {
    expect(shapeOf(refusal(base, 'people.field.set', args))).toEqual(expected);
  });

  test('groups are only the owner’s', () => {
    expect(
      shapeOf(
        refusal(base, 'people.field.set', set('person:ana', 'groupsOff', ['work']), RULE_ACTOR),
      ),
    ).toEqual({
      code: 'forbidden',
      message: 'Groups are the owner’s',
      field: 'groupsOff',
    });
  });
});
