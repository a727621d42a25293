import { z } from 'zod';

// Zod compiles object parsers with `new Function` unless told not to; the content policy forbids
// evaluating strings, so this must run before any schema is built. Import `z` from here, never
// from 'zod' directly.
z.config({ jitless: true });

export { z };
