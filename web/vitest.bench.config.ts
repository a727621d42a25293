import { svelte } from '@sveltejs/vite-plugin-svelte';
import { svelteTesting } from '@testing-library/svelte/vite';
import { defineConfig } from 'vitest/config';

// Benchmarks print figures; they never decide whether a build passes. Components mount with Svelte's browser build,
// as in the component tests.
export default defineConfig({
  plugins: [svelte(), svelteTesting()],
  test: {
    include: [],
    benchmark: { include: ['bench/**/*.bench.ts'] },
    setupFiles: ['./tooling/vitest-setup.ts'],
    env: { TZ: 'America/New_York' },
  },
});
