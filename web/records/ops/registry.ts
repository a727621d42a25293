import type { OpDefinition } from './types';

// Every definition is registered while the operation module loads; afterwards the registry only answers.

const OP_NAME = /^[a-z]+(\.[a-zA-Z]+){0,2}$/;

const definitions = new Map<string, OpDefinition>();

/** Registers a definition; a name may be defined once. */
export function defineOp(definition: OpDefinition): OpDefinition {
  if (!OP_NAME.test(definition.name)) throw new Error(`op name ${definition.name} is malformed`);
  if (definitions.has(definition.name)) throw new Error(`op ${definition.name} defined twice`);
  definitions.set(definition.name, definition);
  return definition;
}

/** The definition registered under the name, or undefined. */
export function opDef(name: string): OpDefinition | undefined {
  return definitions.get(name);
}

/** Every registered name, in registration order. */
export function opNames(): string[] {
  return [...definitions.keys()];
}
