import { folderByRole, keyOf, slugify, uniqueSlug } from '../../records/index';
import type { OpContext } from '../../records/ops/index';
import { todoPatch, type TodoFields } from '../model/index';

// A new item with a task, made from view fields. A todo with notes is also a note in the inbox.

export function createTodo(
  ctx: OpContext,
  id: string,
  fields: TodoFields & { readonly text: string },
  notes?: string,
): void {
  const skeleton = {
    id,
    type: 'item',
    slug: keyOf(id),
    title: fields.text,
    task: { status: 'todo', done: null },
  };
  const facets = todoPatch(skeleton, fields);
  const inbox = notes !== undefined ? folderByRole(ctx.state, 'inbox') : undefined;
  const withNote = notes !== undefined && inbox !== undefined;
  ctx.create({
    ...skeleton,
    ...facets,
    ...(withNote
      ? { slug: uniqueSlug(ctx.state, 'item', slugify(fields.text)), body: { folder: inbox.id } }
      : {}),
  });
  if (withNote) ctx.setBody(id, notes);
}
