import { svelte } from '@sveltejs/vite-plugin-svelte';
import { defineConfig } from 'vitest/config';

// Benchmarks print figures; they never decide whether a build passes.
export default defineConfig({
  plugins: [svelte()],
  test: {
    include: [],
    benchmark: { include: ['bench/**/*.bench.ts'] },
    setupFiles: ['./tooling/vitest-setup.ts'],
    env: { TZ: 'America/New_York' },
  },
});
