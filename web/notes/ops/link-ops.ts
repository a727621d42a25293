import { descriptorOf, displayTitle, fieldDescriptor } from '../../records/index';
import {
  OWNER_ROLES,
  defineOp,
  invalid,
  OpError,
  stringArg,
  type OpContext,
} from '../../records/ops/index';
import type { FieldDescriptor, StoredRecord } from '../../records/index';

// Relation fields of pages: a project's client, a person's organisation, a wiki page's sources.

function relationOf(ctx: OpContext, from: StoredRecord, rel: string): FieldDescriptor {
  const field = fieldDescriptor(from.type, rel);
  if (!field || field.kind !== 'relation') {
    throw invalid(`${rel} is not a relation of ${from.type}`, 'rel');
  }
  const lock = descriptorOf(from.type)?.locked?.(from, ctx.state, rel, ctx.today) ?? null;
  if (lock) throw new OpError('locked', lock, { field: rel });
  return field;
}

function valuesOf(value: unknown): string[] {
  if (Array.isArray(value))
    return value.filter((entry): entry is string => typeof entry === 'string');
  return typeof value === 'string' && value !== '' ? [value] : [];
}

defineOp({
  name: 'link',
  label: 'Link',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const from = ctx.must(stringArg(args, 'from') ?? '');
    const rel = stringArg(args, 'rel') ?? '';
    const field = fieldDescriptor(from.type, rel);
    if (!field || field.kind !== 'relation') {
      throw invalid(`${rel} is not a relation of ${from.type}`, 'rel');
    }
    const target = ctx.resolve(stringArg(args, 'to') ?? '');
    if (!target) throw new OpError('not-found', 'Linked record not found', { field: 'to' });
    if (field.to && !field.to.includes(target.type)) {
      const label = descriptorOf(target.type)?.label ?? target.type;
      throw invalid(`${label} can't be linked as ${field.label}`, 'to');
    }
    relationOf(ctx, from, rel);
    const current = valuesOf(from[rel]);
    if (current.includes(target.id) && (field.many === true || current.length === 1)) return;
    ctx.patch(from.id, { [rel]: field.many === true ? [...current, target.id] : target.id });
    ctx.log(
      'linked',
      from.id,
      `Linked ${field.label.toLowerCase()} ${displayTitle(target, ctx.state, ctx.today)}`,
    );
  },
});

defineOp({
  name: 'unlink',
  label: 'Unlink',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const from = ctx.must(stringArg(args, 'from') ?? '');
    const field = relationOf(ctx, from, stringArg(args, 'rel') ?? '');
    const current = valuesOf(from[field.key]);
    const target = stringArg(args, 'to');
    const targetId = target ? (ctx.resolve(target)?.id ?? target) : undefined;
    let next: unknown;
    if (field.many === true) {
      const kept = targetId === undefined ? [] : current.filter((id) => id !== targetId);
      if (kept.length === current.length) return;
      next = kept;
    } else {
      if (current.length === 0) return;
      next = undefined;
    }
    ctx.patch(from.id, { [field.key]: next });
    ctx.log('linked', from.id, `Removed ${field.label.toLowerCase()}`);
  },
});
