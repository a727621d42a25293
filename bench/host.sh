#!/usr/bin/env bash
# Host start-up and memory against Chromium opening the same document in --app mode.
set -euo pipefail
cd "$(dirname "$0")/.."
python3 host/bench/startup_memory.py --build build --dist web/dist
