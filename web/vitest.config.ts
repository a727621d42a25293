import { svelte } from '@sveltejs/vite-plugin-svelte';
import { svelteTesting } from '@testing-library/svelte/vite';
import { defineConfig } from 'vitest/config';

// Unit and component tests. Browser end-to-end tests have their own config (vitest.e2e.config.ts).
export default defineConfig({
  plugins: [svelte(), svelteTesting()],
  test: {
    include: [
      '{main,runtime,records,vault,voice,todos,calendar,notes,assets,tooling}/**/*.test.ts',
    ],
    environment: 'node',
    setupFiles: ['./tooling/vitest-setup.ts'],
    env: { TZ: 'America/New_York' },
  },
});
