// Objects this module froze together with everything inside them. Another module may have frozen an object
// only at its top, so being frozen alone does not mean its contents are.
const deeplyFrozen = new WeakSet<object>();

/** Freezes a JSON value and everything inside it, so that a check made on it stays true. */
export function deepFreeze<T>(value: T): T {
  if (typeof value !== 'object' || value === null || deeplyFrozen.has(value)) return value;
  Object.freeze(value);
  if (Array.isArray(value)) {
    for (let at = 0; at < value.length; at++) deepFreeze(value[at]);
  } else {
    for (const key of Object.keys(value)) deepFreeze((value as Record<string, unknown>)[key]);
  }
  deeplyFrozen.add(value);
  return value;
}
