import { readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import js from '@eslint/js';
import svelte from 'eslint-plugin-svelte';
import globals from 'globals';
import ts from 'typescript-eslint';
import svelteConfig from './svelte.config.js';
import boundaries from './tooling/eslint-boundaries.js';

const WEB_ROOT = fileURLToPath(new URL('.', import.meta.url));
// Every top-level folder of the document is a subsystem, except what is installed or built and the test roots.
const NOT_SUBSYSTEMS = new Set(['node_modules', 'dist', 'e2e', 'bench', 'tooling']);
const SUBSYSTEMS = readdirSync(WEB_ROOT, { withFileTypes: true })
  .filter((entry) => entry.isDirectory() && !entry.name.startsWith('.'))
  .map((entry) => entry.name)
  .filter((name) => !NOT_SUBSYSTEMS.has(name));
const BELOW_MAIN = SUBSYSTEMS.filter((name) => name !== 'main');
const ABOVE_RECORDS = SUBSYSTEMS.filter((name) => name !== 'records' && name !== 'assets');
const BESIDE_DOM = SUBSYSTEMS.filter((name) => name !== 'dom');

// The plain-data layer neither renders nor touches the page: it runs, and is tested, in Node.
const NO_SVELTE =
  'records is plain TypeScript; reactive state and components belong to the runtime or a feature.';
const NO_DOM = 'records does not touch the page; take what it needs as a parameter.';
const ZOD = 'Import `z` from records/zod.ts: it is jitless, as the content policy needs.';
const DOM_GLOBALS = [
  'window',
  'document',
  'navigator',
  'location',
  'history',
  'localStorage',
  'sessionStorage',
  'indexedDB',
];

export default ts.config(
  { ignores: ['dist/', 'node_modules/', 'assets/public/'] },
  js.configs.recommended,
  ...ts.configs.recommended,
  ...svelte.configs.recommended,
  {
    languageOptions: { globals: { ...globals.browser, ...globals.node } },
    rules: {
      '@typescript-eslint/no-explicit-any': 'error',
      '@typescript-eslint/no-unused-vars': [
        'error',
        { argsIgnorePattern: '^_', varsIgnorePattern: '^_' },
      ],
    },
  },
  {
    files: ['**/*.ts', '**/*.js', '**/*.svelte'],
    plugins: { local: boundaries },
    rules: {
      'local/boundaries': [
        'error',
        {
          root: WEB_ROOT,
          subsystems: SUBSYSTEMS,
          // Imported for its side effect before anything builds a schema.
          entries: ['records/zod.ts'],
          // Browser tests with their probe pages, benchmarks and build helpers reach internals on purpose.
          testRoots: ['e2e', 'bench', 'tooling'],
          layers: [
            ...ABOVE_RECORDS.map((name) => ({
              from: 'records',
              to: name,
              why: 'records is the plain-data layer every other one builds on',
            })),
            ...BELOW_MAIN.map((name) => ({
              from: name,
              to: 'main',
              why: 'main is the entry and composition root; it hands the others what they need',
            })),
            ...BESIDE_DOM.map((name) => ({
              from: 'dom',
              to: name,
              why: 'dom holds plain page helpers beneath the vault and the runtime; it knows no other layer',
            })),
            {
              from: 'runtime/overlays',
              to: 'runtime/shell',
              why: 'the shell sits above the overlays and connects them through their port',
            },
          ],
        },
      ],
    },
  },
  {
    files: ['**/*.ts', '**/*.svelte'],
    ignores: ['records/zod.ts'],
    rules: {
      'no-restricted-imports': [
        'error',
        {
          paths: [{ name: 'zod', message: ZOD }],
        },
      ],
    },
  },
  {
    files: ['records/**/*.ts'],
    ignores: ['records/zod.ts'],
    rules: {
      'no-restricted-imports': [
        'error',
        {
          paths: [
            { name: 'svelte', message: NO_SVELTE },
            { name: 'zod', message: ZOD },
          ],
          patterns: [{ group: ['svelte/*', '*.svelte'], message: NO_SVELTE }],
        },
      ],
      'no-restricted-globals': ['error', ...DOM_GLOBALS.map((name) => ({ name, message: NO_DOM }))],
    },
  },
  {
    files: ['**/*.svelte', '**/*.svelte.ts'],
    languageOptions: {
      parserOptions: {
        projectService: true,
        extraFileExtensions: ['.svelte'],
        parser: ts.parser,
        svelteConfig,
      },
    },
  },
);
