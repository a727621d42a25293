import type { StoredRecord } from '../model/record';

// Invoices are numbered per year; a mention writes "<number>/<year>". Stored invoices carry either that text as
// their number, or the number alone with the year in `year` or in their issue `date`.

const WRITTEN = /^\s*([0-9]{1,3})\s*\/\s*(20[0-9]{2})\s*$/;

/** "<number>/<year>" of a numbered invoice, else undefined. */
export function invoiceNumberOf(record: StoredRecord): string | undefined {
  if (record.type !== 'invoice') return undefined;
  const { number } = record;
  if (typeof number === 'string') {
    const written = WRITTEN.exec(number);
    if (written) return `${written[1] ?? ''}/${written[2] ?? ''}`;
  }
  const plain =
    typeof number === 'number' && Number.isInteger(number) && number > 0
      ? String(number)
      : typeof number === 'string' && /^[0-9]{1,3}$/.test(number.trim())
        ? number.trim()
        : undefined;
  if (!plain) return undefined;
  const year =
    typeof record.year === 'number'
      ? String(record.year)
      : typeof record.date === 'string'
        ? record.date.slice(0, 4)
        : '';
  return /^20[0-9]{2}$/.test(year) ? `${plain}/${year}` : undefined;
}
