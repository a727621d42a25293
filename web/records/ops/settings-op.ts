import { SETTINGS_ID } from '../types/baseline';
import { deepEqual } from '../state/deep-equal';
import { isPlainObject, stringArg } from './args';
import { invalid } from './op-error';
import { defineOp } from './registry';
import { OWNER_ROLES } from './roles';

// The settings record holds business details, numbers for invoices and taxes, categories and reminder options.

export const SETTING_PATHS = [
  'business.name',
  'business.owner',
  'business.address',
  'business.email',
  'business.phone',
  'business.iban',
  'business.bic',
  'business.taxNo',
  'business.regNo',
  'vatNote',
  'paymentTerms',
  'ddv.threshold',
  'ddv.countRent',
  'touristTaxPayment.recipient',
  'touristTaxPayment.iban',
  'touristTaxPayment.reference',
  'touristTaxPayment.purpose',
  'templates',
  'categories',
  'reminders.lockScreenSafe',
] as const;
const SETTING_PATH_SET: ReadonlySet<string> = new Set(SETTING_PATHS);
const NUMBERS = new Set(['paymentTerms', 'ddv.threshold']);
const FLAGS = new Set(['ddv.countRent', 'reminders.lockScreenSafe']);

function settingValue(path: string, value: unknown): unknown {
  if (NUMBERS.has(path)) {
    const number =
      typeof value === 'number'
        ? value
        : typeof value === 'string' && value.trim() !== ''
          ? Number(value)
          : NaN;
    if (!Number.isFinite(number) || number < 0) throw invalid('Enter a number', 'value');
    return Math.round(number);
  }
  if (FLAGS.has(path)) return Boolean(value);
  if (path === 'categories') {
    if (
      !Array.isArray(value) ||
      value.some((name) => typeof name !== 'string' || name.trim() === '')
    ) {
      throw invalid('Categories are names', 'value');
    }
    return [...new Set(value.map((name: string) => name.trim()))];
  }
  return value;
}

defineOp({
  name: 'settings.set',
  label: 'Change settings',
  mode: 'online',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const path = stringArg(args, 'path') ?? '';
    if (!SETTING_PATH_SET.has(path)) throw invalid(`Unknown setting ${path}`, 'path');
    const value = settingValue(path, args.value);
    const settings = ctx.must(SETTINGS_ID, 'settings');
    const [group, key] = path.split('.') as [string, string | undefined];
    let fields: Record<string, unknown>;
    if (key === undefined) fields = { [group]: value };
    else {
      const current = settings[group];
      fields = { [group]: { ...(isPlainObject(current) ? current : {}), [key]: value } };
    }
    if (deepEqual(settings[group], fields[group])) return;
    ctx.patch(SETTINGS_ID, fields);
    ctx.log('settings', SETTINGS_ID, `Changed ${path}`);
  },
});
