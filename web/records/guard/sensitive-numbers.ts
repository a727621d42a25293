import type { RecordProblem, StoredRecord } from '../model/record';

// Identity and tax numbers of people and organisations are not kept in their records. Each rule below recognises
// one way such a number is written; letters match in any case except for the capital "SI" of a bare VAT ID.

export const SENSITIVE_NUMBER_MESSAGE = "ID numbers aren't stored in Sorn Voice";

const ALONE_BEFORE = '(?<![\\p{L}\\p{N}])';
const ALONE_AFTER = '(?![\\p{L}\\p{N}])';

/** A digit and then `more` digits, each optionally after one white-space character; no digit may follow. */
const digitRun = (more: string): string => `\\d(?:\\s?\\d){${more}}(?!\\d)`;
/** As digitRun, but a dot may also stand between digits. */
const groupedRun = (more: string): string => `\\d(?:[\\s.]?\\d){${more}}(?!\\d)`;
const SEPARATORS = '[\\s|:.#=-]*';
const SI_PREFIX = '(?:SI[\\s-]?)?';

const identityCard = new RegExp(
  '(?:passport|potni list|potnega list|osebna izkaznic|osebne izkaznic|ID-card|ID card|identity card)\\p{L}*' +
    '(?:\\s*(?:number|no|številka|št))?\\.?\\s*(?:[:#]\\s*)?(?:\\p{L}{0,2}\\s?)?' +
    digitRun('5,8'),
  'iu',
);

const personalTaxNumber = new RegExp(
  `(?:davčn\\p{L}* (?:številk\\p{L}*|št)|${ALONE_BEFORE}DŠ${ALONE_AFTER}|ID za DDV|VAT ID|tax number|tax no|tax(?:\\s+|_|-)?id)` +
    SEPARATORS +
    SI_PREFIX +
    groupedRun('7'),
  'iu',
);

const registrationNumber = new RegExp(
  `(?:matičn\\p{L}* (?:številk\\p{L}*|št)|${ALONE_BEFORE}MŠ${ALONE_AFTER}|registration number|reg\\. no)` +
    SEPARATORS +
    groupedRun('6,9'),
  'iu',
);

const vatId = new RegExp(`${ALONE_BEFORE}SI[\\s-]?\\d{8}(?!\\d)`, 'u');

const keyedNumber = new RegExp(
  `${ALONE_BEFORE}(?:taxNo|regNo|taxId|davčn\\p{L}*|matičn\\p{L}*)[\\s"'\`:=|]*${SI_PREFIX}\\d(?:\\s?\\d){4,}`,
  'iu',
);

const thirteenDigits = /(?<!\d[\s-]?)\d(?:[\s-]?\d){12}(?![\s-]?\d)/g;
const EMSO_WEIGHTS = [7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2];

/** A personal identity number: a real day and month, and the mod-11 check digit. */
export function isPersonalIdentityNumber(digits: string): boolean {
  if (!/^\d{13}$/.test(digits)) return false;
  const dayOfMonth = Number(digits.slice(0, 2));
  const month = Number(digits.slice(2, 4));
  if (dayOfMonth < 1 || dayOfMonth > 31 || month < 1 || month > 12) return false;
  let sum = 0;
  for (let i = 0; i < 12; i++) sum += Number(digits[i]) * (EMSO_WEIGHTS[i] ?? 0);
  let check = 11 - (sum % 11);
  if (check === 11) check = 0;
  return check !== 10 && check === Number(digits[12]);
}

function hasPersonalIdentityNumber(text: string): boolean {
  for (const match of text.matchAll(thirteenDigits)) {
    if (isPersonalIdentityNumber(match[0].replace(/[\s-]/g, ''))) return true;
  }
  return false;
}

const PATTERNS = [identityCard, personalTaxNumber, registrationNumber, vatId, keyedNumber];

/** Whether a text holds an identity, tax or registration number. */
export function isSensitiveText(text: string): boolean {
  return PATTERNS.some((pattern) => pattern.test(text)) || hasPersonalIdentityNumber(text);
}

function holdsSensitiveText(value: unknown): boolean {
  if (typeof value === 'string') return isSensitiveText(value);
  if (Array.isArray(value)) return value.some(holdsSensitiveText);
  if (typeof value === 'object' && value !== null)
    return Object.values(value).some(holdsSensitiveText);
  return false;
}

/**
 * The first top-level field of a person or organisation that holds such a number. An organisation's own `taxId`
 * is where its tax number belongs, so it is not scanned. Other types are not scanned at all.
 */
export function sensitiveNumberProblem(record: StoredRecord): RecordProblem | null {
  if (record.type !== 'person' && record.type !== 'org') return null;
  for (const [field, value] of Object.entries(record)) {
    if (record.type === 'org' && field === 'taxId') continue;
    if (holdsSensitiveText(value)) return { message: SENSITIVE_NUMBER_MESSAGE, field };
  }
  return null;
}
