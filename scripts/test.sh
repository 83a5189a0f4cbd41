#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test, then fuzzes each fuzz target for half a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"
# A bounded fuzz run of every fuzz target (half a minute each); scripts/fuzz.sh N runs longer.
bash scripts/fuzz.sh 30
