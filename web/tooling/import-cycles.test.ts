import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import {
  cyclesOf,
  describeCycle,
  productionImports,
  specifiersOf,
  subsystemGraph,
  type ImportedFrom,
} from './import-cycles';

const WEB = fileURLToPath(new URL('..', import.meta.url));
// Installed and built folders, and the test roots: the browser tests, benchmarks and build helpers.
const NOT_PRODUCTION = new Set(['node_modules', 'dist', 'e2e', 'bench', 'tooling']);

/** A graph from "from>to" pairs, each made by a file named after the pair. */
const graphOf = (...pairs: string[]): Map<string, Map<string, string>> =>
  subsystemGraph(
    pairs.map((pair) => {
      const [from, to] = pair.split('>');
      return { file: `${from}/${from}-to-${to}.ts`, specifiers: [`../${to}/index`] };
    }),
  );

describe('the specifiers of a file', () => {
  it.each<[string, string, string, string[]]>([
    [
      'imports, type imports and re-exports',
      'x.ts',
      "import { a } from '../a/index';\nimport type { B } from './b';\nexport * from '../c';",
      ['../a/index', './b', '../c'],
    ],
    ['dynamic imports', 'x.ts', "const m = () => import('../notes/ops');", ['../notes/ops']],
    [
      'not an import written in a comment',
      'x.ts',
      "// setOps(() => import('../notes/ops'));\n/* import x from '../todos'; */\nexport const a = 1;",
      [],
    ],
    [
      'the scripts of a component, not its markup',
      'X.svelte',
      "<script module>import { a } from '../a';</script>\n<script lang=\"ts\">\n  import B from './B.svelte';\n</script>\n<p>import c from '../c';</p>",
      ['../a', './B.svelte'],
    ],
  ])('finds %s', (_what, fileName, text, expected) => {
    expect(specifiersOf(fileName, text)).toEqual(expected);
  });
});

describe('the subsystem graph', () => {
  it('resolves relative specifiers against the importing file and keeps the first file per dependency', () => {
    const imports: ImportedFrom[] = [
      { file: 'vault/store/a.ts', specifiers: ['../../records/index', '../crypto/keys', 'svelte'] },
      { file: 'vault/b.ts', specifiers: ['../records'] },
      { file: 'runtime/shell/c.ts', specifiers: ['../../vault/index', '../overlays/index'] },
      // Files at the root and paths that leave it belong to no subsystem.
      { file: 'vite.config.ts', specifiers: ['./tooling/fonts'] },
      { file: 'main/d.ts', specifiers: ['../../host/resources/x'] },
    ];
    const graph = subsystemGraph(imports);
    expect([...graph].map(([from, edges]) => [from, Object.fromEntries(edges)])).toEqual([
      ['vault', { records: 'vault/store/a.ts' }],
      ['runtime', { vault: 'runtime/shell/c.ts' }],
    ]);
  });
});

describe('the cycles of a graph', () => {
  it.each<[string, string[], string[][]]>([
    ['none in layers', ['main>runtime', 'runtime>vault', 'vault>records', 'main>records'], []],
    ['two subsystems', ['runtime>vault', 'vault>runtime', 'vault>records'], [['runtime', 'vault']]],
    [
      'three in a ring, with a tail outside it',
      ['a>b', 'b>c', 'c>a', 'c>d', 'main>a'],
      [['a', 'b', 'c']],
    ],
    [
      'two separate ones',
      ['a>b', 'b>a', 'c>d', 'd>c', 'b>c'],
      [
        ['a', 'b'],
        ['c', 'd'],
      ],
    ],
    [
      'one reached only through another member',
      ['a>b', 'b>c', 'c>a', 'b>d', 'd>b'],
      [['a', 'b', 'c', 'd']],
    ],
  ])('finds %s', (_what, pairs, expected) => {
    expect(cyclesOf(graphOf(...pairs)).map((cycle) => cycle.subsystems)).toEqual(expected);
  });

  it('names every import inside a cycle, with the file that makes it, and none outside it', () => {
    const [cycle, ...others] = cyclesOf(graphOf('runtime>vault', 'vault>runtime', 'vault>records'));
    expect(others).toEqual([]);
    expect(describeCycle(cycle!)).toBe(
      'runtime → vault (runtime/runtime-to-vault.ts)\nvault → runtime (vault/vault-to-runtime.ts)',
    );
  });
});

describe("the document's subsystems", () => {
  it('import each other in layers, without a cycle', () => {
    const imports = productionImports(WEB, NOT_PRODUCTION);
    // The walk found the tree: without this a wrong root would pass.
    expect(imports.some((entry) => entry.file === 'main/main.ts')).toBe(true);
    expect(imports.some((entry) => entry.file.includes('/testing/'))).toBe(false);
    expect(cyclesOf(subsystemGraph(imports)).map(describeCycle)).toEqual([]);
    // Reading and scanning every production file takes seconds on a busy machine.
  }, 60_000);
});
