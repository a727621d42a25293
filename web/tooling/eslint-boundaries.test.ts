import { RuleTester } from 'eslint';
import { fileURLToPath } from 'node:url';
import ts from 'typescript-eslint';
import { describe, it } from 'vitest';
import { boundaries } from './eslint-boundaries.js';

// The rule reads the real tree to tell a package's index from a file inside it, so the cases name real folders.

RuleTester.describe = describe;
RuleTester.it = it;

const WEB = fileURLToPath(new URL('..', import.meta.url));
const at = (path: string): string => `${WEB}${path}`;

const options = [
  {
    root: WEB,
    subsystems: ['main', 'runtime', 'records', 'vault'],
    entries: ['records/zod.ts'],
    testRoots: ['e2e', 'bench', 'tooling'],
    layers: [
      { from: 'records', to: 'runtime', why: 'records is below' },
      { from: 'runtime/overlays', to: 'runtime/shell', why: 'the shell is above' },
    ],
  },
];

const tester = new RuleTester({ languageOptions: { parser: ts.parser } });

tester.run('boundaries', boundaries, {
  valid: [
    // Another subsystem through its index, written either way, or one of its packages' index.
    { code: "import { a } from '../../records/index';", filename: at('vault/store/x.ts'), options },
    { code: "import { a } from '../../records';", filename: at('vault/store/x.ts'), options },
    { code: "import('../../records/ops/index');", filename: at('runtime/shell/x.ts'), options },
    // Inside one subsystem any file; a named entry; style sheets.
    { code: "import { a } from '../ops/types';", filename: at('records/links/x.ts'), options },
    { code: "import '../records/zod';", filename: at('main/x.ts'), options },
    { code: "import '../assets/styles/global.css';", filename: at('main/x.ts'), options },
    // Tests reach another subsystem's helpers; probe pages and benchmarks reach internals.
    {
      code: "import { note } from '../../records/testing/fixtures';",
      filename: at('runtime/shell/x.test.ts'),
      options,
    },
    {
      code: "import { a } from '../../vault/crypto/keys';",
      filename: at('e2e/probes/x.ts'),
      options,
    },
    // The shell may import the overlays beneath it; packages from npm are not judged.
    { code: "import { a } from '../overlays/index';", filename: at('runtime/shell/x.ts'), options },
    { code: "import { z } from 'zod';", filename: at('runtime/shell/x.ts'), options },
  ],
  invalid: [
    {
      code: "import type { OpCall } from '../../records/ops/types';",
      filename: at('vault/store/x.ts'),
      options,
      errors: [{ messageId: 'deep' }],
    },
    {
      code: "export { a } from '../runtime/host-bridge';",
      filename: at('main/x.ts'),
      options,
      errors: [{ messageId: 'deep' }],
    },
    {
      code: "import { note } from '../../records/testing/fixtures';",
      filename: at('runtime/shell/x.ts'),
      options,
      errors: [{ messageId: 'testing' }],
    },
    {
      code: "import { kit } from './testing/test-kit';",
      filename: at('records/ops/x.ts'),
      options,
      errors: [{ messageId: 'testing' }],
    },
    {
      code: "import { serveProbe } from '../e2e/harness/index';",
      filename: at('main/x.ts'),
      options,
      errors: [{ messageId: 'testing' }],
    },
    {
      code: "import { overlays } from '../../runtime/index';",
      filename: at('records/pipeline/x.ts'),
      options,
      errors: [{ messageId: 'layer' }],
    },
    {
      code: "import { workspace } from '../shell/index';",
      filename: at('runtime/overlays/x.ts'),
      options,
      errors: [{ messageId: 'layer' }],
    },
  ],
});
