// The one way a failure becomes text for the user. Errors carry their own message and some code throws a plain
// string; anything else has no text of its own, and the caller says what to show instead.

/**
 * The user text of a thrown value: an error's message or a thrown string. When that is empty, `fallback`; with no
 * fallback, an empty text for an error and the value as a string otherwise.
 */
export function messageOf(error: unknown, fallback?: string): string {
  const own = error instanceof Error ? error.message : typeof error === 'string' ? error : '';
  if (own !== '') return own;
  if (fallback !== undefined) return fallback;
  return error instanceof Error ? '' : String(error);
}
