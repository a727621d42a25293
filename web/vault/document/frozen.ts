// Objects this module froze together with everything inside them. Another module may have frozen an object
// only at its top, so being frozen alone does not mean its contents are. Only the value each call was given
// is remembered, not every object inside it: remembering is what costs most (a vault of 20,000 records holds
// several times as many objects), and a value met again inside a later call is walked again, which is cheap.
const deeplyFrozen = new WeakSet<object>();

function freezeInside(value: unknown): void {
  if (typeof value !== 'object' || value === null || deeplyFrozen.has(value)) return;
  Object.freeze(value);
  if (Array.isArray(value)) {
    for (let at = 0; at < value.length; at++) freezeInside(value[at]);
  } else {
    for (const key of Object.keys(value)) freezeInside((value as Record<string, unknown>)[key]);
  }
}

/** Freezes a JSON value and everything inside it, so that a check made on it stays true. */
export function deepFreeze<T>(value: T): T {
  if (typeof value !== 'object' || value === null || deeplyFrozen.has(value)) return value;
  freezeInside(value);
  deeplyFrozen.add(value);
  return value;
}
