// Every test sees the same zod configuration as the shipped document.
import '../records/zod';
import fc from 'fast-check';
import { vi } from 'vitest';

// Property tests try a few cases on every run, so the suite stays quick; `PROPERTY_RUNS=5000 npx vitest run`
// searches harder, and `PROPERTY_SEED` replays the seed a failure printed.
const runs = Number.parseInt(process.env['PROPERTY_RUNS'] ?? '', 10);
const seed = Number.parseInt(process.env['PROPERTY_SEED'] ?? '', 10);
const numRuns = Number.isSafeInteger(runs) && runs > 0 ? runs : 60;
fc.configureGlobal({ numRuns, ...(Number.isSafeInteger(seed) ? { seed } : {}) });
// A harder search takes longer than an ordinary test may.
if (numRuns > 60) vi.setConfig({ testTimeout: 5_000 + numRuns * 5 });
