import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';
import ts from 'typescript';

// Cycles between the document's subsystems. Each subsystem (a top-level folder) may depend on the ones below it,
// and nothing may lead back: a cycle makes the start-up order of modules depend on who imports first, and lets a
// lower layer reach the state of a higher one. Only production code counts (test files, `testing/` folders and
// the test roots reach across on purpose), and type-only imports count too: they are the same dependency in the
// design, even when the build erases them.

/** An import from one production file: the folder-relative path of the importer and what it names. */
export interface ImportedFrom {
  readonly file: string;
  readonly specifiers: readonly string[];
}

/** Subsystems that reach each other through imports, and every import between them with the first file making it. */
export interface ImportCycle {
  readonly subsystems: readonly string[];
  readonly steps: readonly { readonly from: string; readonly to: string; readonly file: string }[];
}

const SCRIPT_BLOCK = /<script\b[^>]*>([\s\S]*?)<\/script>/g;
const TEST_FILE = /\.(?:test|e2e|bench)\.ts$/;

/** The module specifiers a file imports or re-exports, statically or dynamically; comments do not count. */
export function specifiersOf(fileName: string, text: string): string[] {
  const code = fileName.endsWith('.svelte')
    ? [...text.matchAll(SCRIPT_BLOCK)].map((match) => match[1]).join('\n')
    : text;
  return ts.preProcessFile(code, true, true).importedFiles.map((file) => file.fileName);
}

/** The subsystem a folder-relative path belongs to, or null for files at the root. */
const subsystemOf = (path: string): string | null => {
  const segments = path.split('/');
  return segments.length > 1 ? (segments[0] ?? null) : null;
};

/** Which subsystem depends on which, with the first file (in the order given) that makes each dependency. */
export function subsystemGraph(imports: readonly ImportedFrom[]): Map<string, Map<string, string>> {
  const graph = new Map<string, Map<string, string>>();
  for (const { file, specifiers } of imports) {
    const from = subsystemOf(file);
    if (from === null) continue;
    for (const specifier of specifiers) {
      if (!specifier.startsWith('.')) continue;
      const target = join(dirname(file), specifier).split(sep).join('/');
      if (target.startsWith('..')) continue;
      const to = subsystemOf(target);
      if (to === null || to === from) continue;
      const edges = graph.get(from) ?? new Map<string, string>();
      if (!edges.has(to)) edges.set(to, file);
      graph.set(from, edges);
    }
  }
  return graph;
}

/**
 * The cycles of the graph: each group of subsystems that reach each other (a strongly connected component, found
 * with Tarjan's algorithm), with the imports inside the group, which are the ones to break.
 */
export function cyclesOf(graph: ReadonlyMap<string, ReadonlyMap<string, string>>): ImportCycle[] {
  const nodes = [
    ...new Set([...graph.keys(), ...[...graph.values()].flatMap((e) => [...e.keys()])]),
  ];
  nodes.sort();
  const index = new Map<string, number>();
  const low = new Map<string, number>();
  const stack: string[] = [];
  const onStack = new Set<string>();
  const groups: string[][] = [];
  let next = 0;

  const visit = (node: string): void => {
    index.set(node, next);
    low.set(node, next);
    next += 1;
    stack.push(node);
    onStack.add(node);
    for (const to of graph.get(node)?.keys() ?? []) {
      if (!index.has(to)) {
        visit(to);
        low.set(node, Math.min(low.get(node)!, low.get(to)!));
      } else if (onStack.has(to)) {
        low.set(node, Math.min(low.get(node)!, index.get(to)!));
      }
    }
    if (low.get(node) !== index.get(node)) return;
    const group: string[] = [];
    let member: string | undefined;
    do {
      member = stack.pop()!;
      onStack.delete(member);
      group.push(member);
    } while (member !== node);
    if (group.length > 1) groups.push(group.sort());
  };
  for (const node of nodes) if (!index.has(node)) visit(node);

  return groups
    .sort((a, b) => a[0]!.localeCompare(b[0]!))
    .map((group) => {
      const members = new Set(group);
      const steps = group.flatMap((from) =>
        [...(graph.get(from) ?? new Map<string, string>())]
          .filter(([to]) => members.has(to))
          .sort(([a], [b]) => a.localeCompare(b))
          .map(([to, file]) => ({ from, to, file })),
      );
      return { subsystems: group, steps };
    });
}

/** One line per import of the cycle: "vault → runtime (vault/backup/download.ts)". */
export function describeCycle(cycle: ImportCycle): string {
  return cycle.steps.map((step) => `${step.from} → ${step.to} (${step.file})`).join('\n');
}

/** The production files of the document under `root`, leaving out `skipped` top-level folders and test code. */
export function productionImports(root: string, skipped: ReadonlySet<string>): ImportedFrom[] {
  const found: ImportedFrom[] = [];
  const walk = (folder: string): void => {
    for (const entry of readdirSync(folder, { withFileTypes: true })) {
      if (entry.name.startsWith('.')) continue;
      const path = join(folder, entry.name);
      const shown = relative(root, path).split(sep).join('/');
      if (entry.isDirectory()) {
        if (entry.name === 'testing' || (folder === root && skipped.has(entry.name))) continue;
        walk(path);
      } else if (/\.(?:ts|svelte)$/.test(entry.name) && !TEST_FILE.test(entry.name)) {
        if (entry.name.endsWith('.d.ts')) continue;
        found.push({
          file: shown,
          specifiers: specifiersOf(entry.name, readFileSync(path, 'utf8')),
        });
      }
    }
  };
  walk(resolve(root));
  return found;
}
