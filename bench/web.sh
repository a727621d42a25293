#!/usr/bin/env bash
# Document-layer benchmarks (records, operations, links, vault) in Node; each prints its own figures.
set -euo pipefail
cd "$(dirname "$0")/../web"
npx vitest bench --run --config vitest.bench.config.ts
