import type { OpArgs } from './types';

// Arguments arrive from the interface, journals and imports; operations read them through these helpers rather than
// trusting their shape.

export function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export function stringArg(args: OpArgs, key: string): string | undefined {
  const value = args[key];
  return typeof value === 'string' ? value : undefined;
}

/** A value the user gave: not absent, not null, not a blank text. */
export function isGiven(value: unknown): boolean {
  if (value === undefined || value === null) return false;
  return typeof value !== 'string' || value.trim() !== '';
}

/** The value when given, else null. */
export function givenOrNull(value: unknown): unknown {
  return isGiven(value) ? value : null;
}

/** White space collapsed and trimmed. */
export function collapse(text: string): string {
  return text.replace(/\s+/g, ' ').trim();
}
