#!/usr/bin/env bash
# Builds the benchmark kit and runs the whole-process benchmarks; arguments go to
# run_benchmarks.py (for example --startup --linearity).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --workflow --preset bench >/dev/null
exec python3 bench/run_benchmarks.py "$@"
