import { svelte } from '@sveltejs/vite-plugin-svelte';
import { svelteTesting } from '@testing-library/svelte/vite';
import { defineConfig } from 'vitest/config';

// Unit and component tests. Browser end-to-end tests have their own config (vitest.e2e.config.ts).
export default defineConfig({
  plugins: [svelte(), svelteTesting()],
  test: {
    // Every subsystem folder, as it exists; the browser tests (*.e2e.ts) and benchmarks have their own configs.
    include: ['**/*.test.ts'],
    exclude: ['node_modules/**', 'dist/**'],
    environment: 'node',
    setupFiles: ['./tooling/vitest-setup.ts'],
    env: { TZ: 'America/New_York' },
  },
});
