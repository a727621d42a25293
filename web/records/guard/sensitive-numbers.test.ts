import { describe, expect, it } from 'vitest';
import { note, org, person, project } from '../testing/fixtures';
import {
  isPersonalIdentityNumber,
  isSensitiveText,
  sensitiveNumberProblem,
} from './sensitive-numbers';

// Valid personal identity numbers (day, month and mod-11 check digit all right).
const EMSO = '0101990500003';
const EMSO_2 = '1503875001235';

describe('isSensitiveText', () => {
  describe.each<[string, string[], string[]]>([
    [
      'passport or identity card',
      [
        'passport: 12345678',
        'Passport no. AB 1234567',
        'potni list št. 123456',
        'osebna izkaznica številka 00123456',
        'ID card # PB1234567',
        'identity card number 123 456 789',
        'Passports 123456',
      ],
      ['passport 12345', 'passport 1234567890', 'passport photo 123456', 'ID card ABC 123456'],
    ],
    [
      'personal tax number',
      [
        'davčna številka: 12345678',
        'Davčna št. SI 12345678',
        'DŠ 12345678',
        'VAT ID: SI-12345678',
        'tax number 12.345.678',
        'tax_id=12345678',
        'TaxID 1234 5678',
        'tax no. 12345678',
        'ID za DDV | 12345678',
      ],
      [
        'tax number 1234567',
        'tax number 123456789',
        'DŠK 12345678',
        'syntax note 12345678',
        'tax no. 12..345678',
      ],
    ],
    [
      'registration number',
      [
        'matična številka 1234567',
        'Matična št.: 5123456000',
        'MŠ: 1234567890',
        'Registration number 12 345 678',
        'reg. no 1234567',
      ],
      ['reg. no 123456', 'registration number 12345678901', 'MŠX 1234567', 'reg no 1234567'],
    ],
    [
      'VAT ID in capitals',
      ['SI12345678', 'SI 12345678', 'SI-12345678', 'VAT: SI12345678'],
      ['si12345678', 'SI123456789', 'XSI12345678', 'SI1234567', 'SI  12345678'],
    ],
    [
      'a number after its key',
      ['"taxNo": "12345"', 'regNo=SI 12345', 'davčna: 12 345', "taxId='12345'", 'matični|98765'],
      ['taxNo 1234', 'mytaxNo 12345', 'regNo: none'],
    ],
    [
      'personal identity number',
      [EMSO, `EMŠO ${EMSO_2}`, '0101990-500003', '0101 990 500 003', `x${EMSO}y`],
      [
        '0101990500004', // wrong check digit
        '0101990500020', // check digit would be 10
        '0113990500001', // month 13, check digit right
        '3201990500009', // day 32, check digit right
        `1${EMSO}`, // fourteen digits
        `${EMSO}-1`, // a further digit after a separator
        '0101990  500003', // only single separators join the digits
      ],
    ],
  ])('%s', (_rule, hits, misses) => {
    it.each(hits)('hit: %s', (text) => {
      expect(isSensitiveText(text)).toBe(true);
    });
    it.each(misses)('no hit: %s', (text) => {
      expect(isSensitiveText(text)).toBe(false);
    });
  });

  it('finds a number in the middle and at the end of a longer text', () => {
    expect(isSensitiveText(`Notes about Ana. Her EMŠO is ${EMSO}.`)).toBe(true);
    expect(isSensitiveText('Call before 10, then send the invoice. VAT ID SI12345678')).toBe(true);
    expect(isSensitiveText('Meeting at 10:30, room 12, phone +386 41 123 456')).toBe(false);
  });
});

describe('isPersonalIdentityNumber', () => {
  it.each([
    [EMSO, true],
    [EMSO_2, true],
    ['2902965055550', true],
    ['0001990500009', false],
    ['0100990500007', false],
    ['010199050000', false],
  ])('%s → %s', (digits, expected) => {
    expect(isPersonalIdentityNumber(digits)).toBe(expected);
  });
});

describe('sensitiveNumberProblem', () => {
  const refused = (field: string) => ({ message: "ID numbers aren't stored in Sorn Voice", field });

  it.each([
    [
      'a person whose phone label reads "tax no. 12345678"',
      person('ana', 'Ana', { phones: [{ value: '+386 41 000 000', label: 'tax no. 12345678' }] }),
      refused('phones'),
    ],
    ['an org with a VAT ID as its tax id', org('acme', 'Acme', { taxId: 'SI12345678' }), null],
    [
      'the same text in the org address',
      org('acme', 'Acme', { address: 'Main 1, SI12345678' }),
      refused('address'),
    ],
    [
      'a person with a taxId field',
      person('ana', 'Ana', { taxId: 'SI12345678' }),
      refused('taxId'),
    ],
    [
      'a nested object value',
      person('ana', 'Ana', { extra: { deep: [{ x: EMSO }] } }),
      refused('extra'),
    ],
    ['a clean person', person('ana', 'Ana', { role: 'Designer', tags: ['client'] }), null],
    ['a project (not scanned)', project('p', 'P', { repo: 'SI12345678' }), null],
    ['a note item (not scanned)', note('n', `EMŠO ${EMSO}`), null],
  ])('%s', (_name, record, expected) => {
    expect(sensitiveNumberProblem(record)).toEqual(expected);
  });
});
