#!/usr/bin/env bash
# Regenerates resources/"Game Analyses.114", the shipped analysis results: every shipped table of
# every built-in game that can be analysed (all but Sneak Peak Poker), at five quarters bet, computed by
# quintor-cli analyze-game from the shipped settings file. The run is deterministic, so the file
# only changes when the engine or the pay tables do.
#   scripts/make-game-analyses.sh [BUILD_DIR]   (default build/analyses, a Release build)
# THREADS sets the analysis threads (default every core); CMAKE_BUILD_PARALLEL_LEVEL the build's.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/analyses}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINTOR_BUILD_APP=OFF \
    -DQUINTOR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target quintor-cli
cli="$build/bin/quintor-cli"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp resources/Quintor.114 "$work/"
: >"$work/Game Analyses.ini"

# The games list: ID, table, type, deck size, lines, then the name (which may hold blanks).
"$cli" --data "$work" games | tail -n +2 | while read -r id table _type _deck _lines name; do
    if [ "$id" -ge 9001 ] || [ "$name" = "Sneak Peak Poker" ]; then continue; fi
    start=$(date +%s)
    payout=$("$cli" --data "$work" analyze-game --game "$name" --table "$table" --bet 5 \
        --coin 0.25 --threads "${THREADS:-$(nproc)}" |
        sed -n 's/^Payout%;//p')
    printf '%-32s %3s %10s%%  %4ss\n' "$name" "$table" "$payout" "$(($(date +%s) - start))"
done

cp "$work/Game Analyses.ini" "resources/Game Analyses.114"
echo "wrote resources/Game Analyses.114"
