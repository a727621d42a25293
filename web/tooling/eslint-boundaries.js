// The boundaries between the document's subsystems, as an ESLint rule. Each subsystem (a top-level folder such as
// records or runtime) is reached from outside through the index.ts of a package of it, never through a file
// inside; production code never reaches test helpers (`testing/` folders) or the browser tests (`e2e/`); and
// the layers named in `layers` never import the ones they sit below.
//
// Relative imports are resolved against the importing file, so `../records/ops/types` and `../../ops/types` are
// judged by where they lead, not by how they are written.

import { existsSync, statSync } from 'node:fs';
import { basename, dirname, join, relative, resolve, sep } from 'node:path';

const CODE = /\.(?:ts|js|mjs|svelte)$/;
const TEST_FILE = /\.(?:test|e2e|bench)\.ts$/;

/** The file a relative specifier leads to: a folder stands for its index.ts, a bare name for its module. */
function resolveTarget(fromFile, specifier) {
  const base = resolve(dirname(fromFile), specifier);
  if (existsSync(base)) return statSync(base).isDirectory() ? join(base, 'index.ts') : base;
  for (const extension of ['.ts', '.svelte', '.js']) {
    if (existsSync(base + extension)) return base + extension;
  }
  return base;
}

const segmentsOf = (root, file) => relative(root, file).split(sep);

/** Whether a path (as segments under the root) lies inside `area` ("runtime" or "runtime/overlays"). */
const within = (segments, area) => {
  const parts = area.split('/');
  return parts.every((part, index) => segments[index] === part);
};

const isTestCode = (segments, testRoots) =>
  testRoots.includes(segments[0]) ||
  segments.includes('testing') ||
  TEST_FILE.test(segments[segments.length - 1] ?? '');

const isTestSupport = (segments) => segments[0] === 'e2e' || segments.includes('testing');

export const boundaries = {
  meta: {
    type: 'problem',
    docs: {
      description: 'Keeps imports within the boundaries of the subsystems and their layers.',
    },
    schema: [
      {
        type: 'object',
        properties: {
          root: { type: 'string' },
          subsystems: { type: 'array', items: { type: 'string' } },
          entries: { type: 'array', items: { type: 'string' } },
          testRoots: { type: 'array', items: { type: 'string' } },
          layers: {
            type: 'array',
            items: {
              type: 'object',
              properties: {
                from: { type: 'string' },
                to: { type: 'string' },
                why: { type: 'string' },
              },
              required: ['from', 'to', 'why'],
              additionalProperties: false,
            },
          },
        },
        required: ['root', 'subsystems'],
        additionalProperties: false,
      },
    ],
    messages: {
      testing: 'Production code must not import test helpers or browser tests ({{target}}).',
      deep: 'Import {{subsystem}} through the index.ts of one of its packages, not {{target}}.',
      layer: '{{from}} must not import {{to}} ({{target}}): {{why}}',
    },
  },

  create(context) {
    const options = context.options[0];
    const root = options.root;
    const subsystems = new Set(options.subsystems);
    const entries = new Set(options.entries ?? []);
    const testRoots = options.testRoots ?? [];
    const layers = options.layers ?? [];
    const file = context.filename;
    const source = segmentsOf(root, file);
    if (source[0] === '..') return {};
    const testCode = isTestCode(source, testRoots);

    function check(node) {
      const specifier = node.source?.value;
      if (typeof specifier !== 'string' || !specifier.startsWith('.')) return;
      const targetFile = resolveTarget(file, specifier);
      const target = segmentsOf(root, targetFile);
      const shown = target.join('/');
      if (!testCode && isTestSupport(target)) {
        context.report({ node: node.source, messageId: 'testing', data: { target: shown } });
        return;
      }
      for (const layer of layers) {
        if (within(source, layer.from) && within(target, layer.to)) {
          context.report({
            node: node.source,
            messageId: 'layer',
            data: { from: layer.from, to: layer.to, target: shown, why: layer.why },
          });
          return;
        }
      }
      // Within one subsystem, and from the test roots (probe pages and benchmarks drive internals on purpose),
      // any file may be reached.
      if (target[0] === source[0] || testRoots.includes(source[0])) return;
      if (!subsystems.has(target[0]) || !subsystems.has(source[0])) return;
      // Style sheets, images and other files that are not modules.
      if (!CODE.test(targetFile) && /\.[a-z0-9]+$/i.test(basename(targetFile))) return;
      if (basename(targetFile) === 'index.ts' || entries.has(shown)) return;
      if (testCode && target.includes('testing')) return;
      context.report({
        node: node.source,
        messageId: 'deep',
        data: { subsystem: target[0], target: shown },
      });
    }

    return {
      ImportDeclaration: check,
      ExportNamedDeclaration: check,
      ExportAllDeclaration: check,
      ImportExpression: check,
    };
  },
};

export default { rules: { boundaries } };
