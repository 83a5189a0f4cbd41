#!/usr/bin/env bash
# Records the golden outputs of tests/golden/ again, after a change meant to alter them. The
# commit that changes them says why.
#
#   scripts/make-golden.sh          the quick set (cli/ and the view's drawing order), asan build
#   scripts/make-golden.sh --full   also full/: five whole-game analyses, on the bench (Release)
#                                   build
#   scripts/make-golden.sh --check-full   compares full/ only, on the bench build
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-4}

cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs" --target quintor-cli golden_analysis test_screen
if [[ ${1:-} != --check-full ]]; then
    bash tests/golden/golden.sh write build/asan/bin build/asan/tests/golden_analysis
    QUINTOR_GOLDEN_WRITE=1 QT_QPA_PLATFORM=offscreen build/asan/tests/test_screen \
        --gtest_filter='GoldenDrawLog.*'
fi
if [[ ${1:-} == --full || ${1:-} == --check-full ]]; then
    cmake --preset bench >/dev/null
    cmake --build --preset bench -j"$jobs" --target quintor-cli golden_analysis
    verb=write
    [[ $1 == --check-full ]] && verb=check
    bash tests/golden/golden.sh "$verb" build/bench/bin build/bench/tests/golden_analysis --full
fi
