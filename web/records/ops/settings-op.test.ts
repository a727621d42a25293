import { describe, expect, test } from 'vitest';
import { SETTINGS_ID } from '../types/baseline';
import { recordById } from '../selectors/records';
import { refusal, run, shapeOf, workspace } from './testing/test-kit';
import './index';

const base = workspace();
const settingsOf = (state: typeof base) => recordById(state, SETTINGS_ID);

describe('settings.set', () => {
  test.each([
    [
      'business.name',
      'Sorn d.o.o.',
      { business: expect.objectContaining({ name: 'Sorn d.o.o.', owner: '' }) },
    ],
    ['vatNote', 'Not a VAT payer', { vatNote: 'Not a VAT payer' }],
    ['paymentTerms', 14.6, { paymentTerms: 15 }],
    ['ddv.threshold', '5000000', { ddv: { threshold: 5000000, countRent: true } }],
    ['ddv.countRent', 0, { ddv: { threshold: 6000000, countRent: false } }],
    ['reminders.lockScreenSafe', '', { reminders: { lockScreenSafe: false } }],
    [
      'touristTaxPayment.purpose',
      'GOVT',
      { touristTaxPayment: expect.objectContaining({ purpose: 'GOVT', recipient: '' }) },
    ],
    ['categories', [' Rent ', 'Travel', 'Rent'], { categories: ['Rent', 'Travel'] }],
  ])('%s', (path, value, expected) => {
    const { state, result } = run(base, 'settings.set', { path, value });
    expect(settingsOf(state)).toMatchObject(expected);
    expect(result.activity).toMatchObject([
      { verb: 'settings', subject: SETTINGS_ID, text: `Changed ${path}` },
    ]);
  });

  test('an unchanged setting changes nothing', () => {
    expect(run(base, 'settings.set', { path: 'paymentTerms', value: 7 }).state).toBe(base);
  });

  test.each([
    [
      'business.vat',
      1,
      { code: 'invalid', message: 'Unknown setting business.vat', field: 'path' },
    ],
    ['business', {}, { code: 'invalid', message: 'Unknown setting business', field: 'path' }],
    ['paymentTerms', -1, { code: 'invalid', message: 'Enter a number', field: 'value' }],
    ['ddv.threshold', 'lots', { code: 'invalid', message: 'Enter a number', field: 'value' }],
    ['paymentTerms', Infinity, { code: 'invalid', message: 'Enter a number', field: 'value' }],
    [
      'categories',
      ['Rent', ' '],
      { code: 'invalid', message: 'Categories are names', field: 'value' },
    ],
    ['categories', 'Rent', { code: 'invalid', message: 'Categories are names', field: 'value' }],
  ])('refuses %s = %j', (path, value, expected) => {
    expect(shapeOf(refusal(base, 'settings.set', { path, value }))).toEqual(expected);
  });
});
