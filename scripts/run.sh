#!/usr/bin/env bash
# Installs what is missing, builds the program in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -x build/bin/quintor ]; then
    exec build/bin/quintor "$@"
fi
exec build/bin/quintor-cli games
