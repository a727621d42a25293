import { typeDef } from '../features/registry';
import type { FieldDescriptor, TypeDescriptor } from './descriptor';
import { TYPE_DESCRIPTORS } from './descriptors';

const BUILTIN: ReadonlyMap<string, TypeDescriptor> = new Map(
  TYPE_DESCRIPTORS.map((descriptor) => [descriptor.type, descriptor]),
);

/** The descriptor a feature registered for the type, else the edition's own; undefined for an unknown type. */
export function descriptorOf(type: string): TypeDescriptor | undefined {
  return typeDef(type) ?? BUILTIN.get(type);
}

/** The property descriptor of a type's field. */
export function fieldDescriptor(type: string, key: string): FieldDescriptor | undefined {
  return descriptorOf(type)?.fields.find((field) => field.key === key);
}
