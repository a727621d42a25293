import { vitePreprocess } from '@sveltejs/vite-plugin-svelte';

export default {
  preprocess: vitePreprocess(),
  compilerOptions: {
    // Styles stay in extracted stylesheets: the content policy forbids <style> elements.
    css: 'external',
  },
};
