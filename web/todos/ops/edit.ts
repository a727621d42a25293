import { resolveLink, scanLinks, typeOfId } from '../../records/index';
import { invalid, stringArg } from '../../records/ops/index';
import { projectAfterContext, type TodoFields } from '../model/index';
import { defineTodoOp, mustTodo, patchTodo } from './todo-item';

// Editing a todo's text. Mentions typed into it link people, and a tag moves the todo to that project or place
// (the tag itself then leaves the text: the context shows it).

defineTodoOp({
  name: 'todo.edit',
  label: 'Edit',
  exec(ctx, args) {
    const todo = mustTodo(ctx, args);
    const typed = (stringArg(args, 'text') ?? '').trim();
    if (typed === '') throw invalid("A todo can't be empty", 'text');
    const people = [...todo.view.people];
    let context: { id: string; start: number; end: number } | undefined;
    for (const token of scanLinks(typed)) {
      const id =
        token.kind === 'mention' || token.kind === 'tag' ? resolveLink(ctx.state, token.key) : null;
      if (!id) continue;
      const type = typeOfId(id);
      if (token.kind === 'mention' && type === 'person' && !people.includes(id)) people.push(id);
      if (token.kind === 'tag' && (type === 'project' || type === 'place')) {
        context = { id, start: token.start, end: token.end };
      }
    }
    const text = context
      ? (typed.slice(0, context.start) + typed.slice(context.end)).replace(/ {2,}/g, ' ').trim()
      : typed;
    const newPerson = people.length > todo.view.people.length;
    if (text === todo.view.text && !context && !newPerson) return undefined;
    const fields: TodoFields = {
      text,
      ...(newPerson ? { people } : {}),
      ...(context ? { context: context.id, ...projectAfterContext(todo.view, context.id) } : {}),
    };
    patchTodo(ctx, todo, fields);
    ctx.log('edited', todo.item.id, 'Edited the todo');
    return undefined;
  },
});
