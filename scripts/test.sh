#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test there; then runs the whole-game sweeps on the Release build tree of the
# program (exact sums over every hand of a table: minutes each under the sanitizers, seconds
# optimised), builds the Debian package in that tree and checks it with lintian, appstreamcli and
# desktop-file-validate, then fuzzes each fuzz target for half a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
# Twice as many tests as cores: many wait on the disk (every file the store writes is synced) or on
# the window's timers.
ctest --preset asan -j "$(($(nproc) * 2))"
cmake --preset sweeps >/dev/null
cmake --build --preset sweeps
ctest --preset sweeps -j "$(nproc)"
# The Debian package: the rest of the Release program on top of the sweeps' tree, then Debian's checks.
bash packaging/check_package.sh
# A bounded fuzz run of every fuzz target (half a minute each); scripts/fuzz.sh N runs longer.
bash scripts/fuzz.sh 30
