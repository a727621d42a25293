#!/usr/bin/env bash
# Document-layer benchmarks (records, operations, links, vault) in Node, Chromium and, through the host's probe
# runner (build/sorn-webkit-probe-runner, needs xvfb-run), WebKitGTK; each prints its own figures.
set -euo pipefail
cd "$(dirname "$0")/../web"
npx vitest bench --run --config vitest.bench.config.ts
