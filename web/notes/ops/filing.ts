import type { StoredRecord } from '../../records/index';
import type { OpContext } from '../../records/ops/index';

/** Files a page or note into the folder; moving it is not an edit of the page, so `updated` stays by default. */
export function fileInto(
  ctx: OpContext,
  record: StoredRecord,
  folderId: string,
  options: { readonly stamp?: boolean } = { stamp: false },
): void {
  if (record.type === 'item') {
    const body = typeof record.body === 'object' && record.body !== null ? record.body : {};
    ctx.patch(record.id, { body: { ...body, folder: folderId } }, options);
  } else {
    ctx.patch(record.id, { folder: folderId }, options);
  }
}
