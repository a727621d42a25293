// Decides whether a record really changed. A key holding undefined counts as absent, because JSON drops it anyway.

function isPlainObject(value: object): boolean {
  const proto: unknown = Object.getPrototypeOf(value);
  return proto === Object.prototype || proto === null;
}

function definedKeys(value: Readonly<Record<string, unknown>>): string[] {
  return Object.keys(value).filter((key) => value[key] !== undefined);
}

export function deepEqual(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null) return false;
  const arrayA = Array.isArray(a);
  if (arrayA !== Array.isArray(b)) return false;
  if (arrayA) {
    const listA = a as readonly unknown[];
    const listB = b as readonly unknown[];
    if (listA.length !== listB.length) return false;
    for (let i = 0; i < listA.length; i++) if (!deepEqual(listA[i], listB[i])) return false;
    return true;
  }
  if (!isPlainObject(a) || !isPlainObject(b)) return false;
  const objectA = a as Readonly<Record<string, unknown>>;
  const objectB = b as Readonly<Record<string, unknown>>;
  const keysA = definedKeys(objectA);
  const keysB = definedKeys(objectB);
  if (keysA.length !== keysB.length) return false;
  for (const key of keysA) {
    if (
      !Object.hasOwn(objectB, key) ||
      objectB[key] === undefined ||
      !deepEqual(objectA[key], objectB[key])
    )
      return false;
  }
  return true;
}
