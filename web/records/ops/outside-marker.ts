import { isPlainObject } from './args';
import { MANUAL, OWNER } from './actor';
import type { RunContext } from './context';
import type { Actor } from './types';

// Texts written by automatic or assistant actors carry `body.outside`, so the owner can tell them from their own.
// Once set, the marker stays: an operation that rewrites the body facet cannot drop it.

function bodyFacet(value: unknown): Record<string, unknown> | undefined {
  return isPlainObject(value) ? value : undefined;
}

export function applyOutsideMarker(ctx: RunContext, ids: Iterable<string>, actor: Actor): void {
  const automatic = actor.who !== OWNER && actor.who !== MANUAL;
  for (const id of ids) {
    const record = ctx.get(id);
    const body = bodyFacet(record?.body);
    if (!record || !body || body.outside) continue;
    const before = ctx.recordBefore(id);
    const hadBody = before === undefined ? true : bodyFacet(before?.body) !== undefined;
    const wasOutside = before === undefined ? false : bodyFacet(before?.body)?.outside === true;
    const textBefore = ctx.bodyBefore(id);
    const textChanged = textBefore !== undefined && textBefore !== ctx.body(id);
    if (wasOutside || (automatic && (textChanged || !hadBody))) {
      ctx.patch(id, { body: { ...body, outside: true } }, { stamp: false });
    }
  }
}
