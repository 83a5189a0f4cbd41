#!/usr/bin/env bash
# Regenerates resources/"Strategy Cards.114", the shipped strategy cards: every shipped table of
# every built-in game whose holds rules can describe, at five coins, made by quintor-cli strategy
# from the shipped settings file. Generation is deterministic, so the file changes only when the
# generator, its ranking or the pay tables do; the sweeps' shipped-cards test checks that it is
# what the generator makes.
#   scripts/make-strategy-cards.sh [BUILD_DIR]   (default build/analyses, a Release build)
# THREADS sets the generator's threads (default every core); CMAKE_BUILD_PARALLEL_LEVEL the build's.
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

# The games list: ID, table, type, deck size, lines, then the name (which may hold blanks).
"$cli" --data "$work" games | tail -n +2 | while read -r id table _type _deck _lines name; do
    if [ "$id" -ge 9001 ]; then continue; fi
    start=$(date +%s)
    if "$cli" --data "$work" strategy --game "$name" --table "$table" --tier full \
        --threads "${THREADS:-$(nproc)}" >"$work/card.txt" 2>&1; then
        ret=$(sed -n 's/^Return with the exceptions played best: //p' "$work/card.txt")
    else
        ret="no card: $(head -n 1 "$work/card.txt")"
    fi
    printf '%-32s %3s %s  %4ss\n' "$name" "$table" "$ret" "$(($(date +%s) - start))"
done

cp "$work/Strategy Cards.ini" "resources/Strategy Cards.114"
echo "wrote resources/Strategy Cards.114"
