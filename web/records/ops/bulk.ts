import { isPlainObject, stringArg } from './args';
import { forbidden, invalid } from './op-error';
import { defineOp, opDef } from './registry';
import { OWNER_ROLES } from './roles';
import { rewriteCall } from './rewrite';
import { argsOf, runningContext, runStep } from './exec';
import type { OpArgs, OpContext, OpDefinition, StepResult } from './types';

// Many calls as one transaction: one commit, one undo entry, one toast. Only operations meant for several records
// at once may take part; anything else would make one undo reverse more than the user can see.

export const MAX_BULK_STEPS = 1000;
const MAX_LABEL = 40;
const NEVER_IN_BULK: ReadonlySet<string> = new Set([
  'view.bulk',
  'view.bulkOnline',
  'body.set',
  'undo',
  'redo',
]);

function allowedInBulk(definition: OpDefinition): boolean {
  return (
    definition.bulk === true &&
    definition.undoable &&
    definition.roles.includes('web') &&
    definition.roles.includes('cli') &&
    !NEVER_IN_BULK.has(definition.name)
  );
}

function definitionOf(op: unknown): OpDefinition {
  const definition = typeof op === 'string' ? opDef(op) : undefined;
  if (!definition) throw invalid(`Unknown op ${String(op)}`);
  return definition;
}

function hasValue(value: unknown): boolean {
  return value !== undefined && value !== null && value !== '';
}

/** C0 and C1 control characters (U+0000–U+001F, U+007F–U+009F). */
function isControl(code: number): boolean {
  return code <= 0x1f || (code >= 0x7f && code <= 0x9f);
}

/** The bulk label for the toast: no control characters, at most 40 characters. */
export function bulkLabel(label: string): string {
  // By code points, so a cut never splits a character in two.
  const characters = [...label].filter((character) => !isControl(character.charCodeAt(0)));
  return characters.length > MAX_LABEL
    ? `${characters.slice(0, MAX_LABEL - 1).join('')}…`
    : characters.join('');
}

function runBulk(context: OpContext, args: OpArgs, online: boolean): StepResult {
  const ctx = runningContext(context);
  const steps = args.steps;
  if (!Array.isArray(steps) || steps.length === 0) throw invalid('Nothing selected', 'steps');
  if (steps.length > MAX_BULK_STEPS) throw invalid('Select at most 1.000', 'steps');
  let anyOnline = false;
  for (const raw of steps) {
    const step = isPlainObject(raw) ? raw : {};
    const definition = definitionOf(step.op);
    const stepArgs = argsOf(step.args);
    for (const name of definition.ids ?? []) {
      if (!hasValue(stepArgs[name])) throw invalid(`${definition.name} needs ${name}`);
    }
    const calls = rewriteCall(ctx, definition.name, stepArgs);
    const runs = calls.map((call) => ({ call, definition: definitionOf(call.op) }));
    let stepOnline = definition.mode === 'online';
    for (const run of runs) {
      if (!allowedInBulk(run.definition)) {
        throw forbidden(`${run.definition.label} can't run on several at once`);
      }
      if (run.definition.mode === 'online') stepOnline = true;
    }
    if (stepOnline && !online) throw invalid('Use view.bulkOnline');
    anyOnline ||= stepOnline;
    for (const run of runs) runStep(ctx, run.call);
  }
  if (online && !anyOnline) throw invalid('Use view.bulk');
  const label = bulkLabel(stringArg(args, 'label') ?? 'Change several');
  return { toast: { text: label, undo: true } };
}

defineOp({
  name: 'view.bulk',
  label: 'Change several',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  exec: (ctx, args) => runBulk(ctx, args, false),
});

defineOp({
  name: 'view.bulkOnline',
  label: 'Change several',
  mode: 'online',
  undoable: true,
  roles: OWNER_ROLES,
  exec: (ctx, args) => runBulk(ctx, args, true),
});
