import { typeDef } from '../features/registry';
import type { FieldDescriptor, TypeDescriptor } from './descriptor';
import { TYPE_DESCRIPTORS } from './descriptors';

// Built on first use: descriptors, deletion reasons and selectors import each other, so nothing here may run while
// the modules are still being evaluated.
let builtin: ReadonlyMap<string, TypeDescriptor> | undefined;

/** The descriptor a feature registered for the type, else the edition's own; undefined for an unknown type. */
export function descriptorOf(type: string): TypeDescriptor | undefined {
  builtin ??= new Map(TYPE_DESCRIPTORS.map((descriptor) => [descriptor.type, descriptor]));
  return typeDef(type) ?? builtin.get(type);
}

/** The property descriptor of a type's field. */
export function fieldDescriptor(type: string, key: string): FieldDescriptor | undefined {
  return descriptorOf(type)?.fields.find((field) => field.key === key);
}
