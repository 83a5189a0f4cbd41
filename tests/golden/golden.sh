#!/usr/bin/env bash
# The golden outputs: what the command-line tool and a cut-short whole-game analysis print and
# write for fixed inputs, recorded in tests/golden/ and compared byte for byte.
#
#   golden.sh check BIN_DIR ANALYSIS_TOOL [--full]   compare (exit 1 on the first difference)
#   golden.sh write BIN_DIR ANALYSIS_TOOL [--full]   record again (after a deliberate change)
#
# BIN_DIR holds quintor-cli; ANALYSIS_TOOL is the golden_analysis program of the same build.
# Without --full the set is the quick one (cli/: seconds under the sanitizers, run by ctest);
# --full adds full/: the whole-game analyses of five games with their Summary and Detail files,
# minutes under the sanitizers, so run it on a release build.
# Every input comes from tests/golden/input/, never from the shipped files, so that a change of
# the shipped pay tables does not move the recording.
set -euo pipefail

mode=${1:-}
bin=${2:-}
tool=${3:-}
full=0
[[ ${4:-} == --full ]] && full=1
if [[ $mode != check && $mode != write ]] || [[ ! -x $bin/quintor-cli ]] || [[ ! -x $tool ]]; then
    sed -n '5,6p' "$0" >&2
    exit 2
fi

here=$(cd "$(dirname "$0")" && pwd)
cli=$bin/quintor-cli
work=$(mktemp -d "${TMPDIR:-/tmp}/quintor-golden.XXXXXX")
trap 'rm -rf "$work"' EXIT
out=$work/out
mkdir -p "$out/cli/analyze-hand" "$out/cli/autoplay" "$out/cli/analyze-game"

# A data directory of its own for every run, holding the recording's input files.
fresh_data() {
    local d
    d=$(mktemp -d "$work/data.XXXXXX")
    cp "$here/input/Quintor.114" "$here/input/Game Analyses.114" "$d/"
    echo "$d"
}

# Runs a command, keeping its output, its errors and its exit status.
record() {
    local file=$1
    shift
    local rc=0
    "$@" >"$file" 2>"$file.err" || rc=$?
    if [[ -s $file.err ]]; then
        { echo "-- stderr"; cat "$file.err"; } >>"$file"
    fi
    rm -f "$file.err"
    echo "-- exit $rc" >>"$file"
}

# One game's section of a results file.
results_section() {
    awk -v head="[$2]" '$0 == head { on = 1; print; next } on && /^\[/ { exit } on' "$1"
}

# The files an analysis left in data directory $1 for "$2($3)", into folder $4. Detail files are
# large: their digest and line count stand for them.
keep_analysis_files() {
    local data=$1 section="$2($3)" dest=$4
    cp "$data/$section Summary.txt" "$dest/summary.txt"
    {
        sha256sum <"$data/$section Detail.txt" | cut -d' ' -f1
        wc -l <"$data/$section Detail.txt"
        head -c 2000 "$data/$section Detail.txt"
    } >"$dest/detail-digest.txt"
    results_section "$data/Game Analyses.ini" "$section" >"$dest/results-section.txt"
}

data=$(fresh_data)
record "$out/cli/games.txt" "$cli" --data "$data" games

# analyze-hand: the same hands (with replacement cards, which Pick 'Em and Sneak Peak Poker use)
# in every built-in game; a joker or the Ace of Stars in a deck without one is refused, and that
# refusal is recorded too.
hands=(
    "AS KS QS JS 9H 2C 3D 4H 5S 6C"
    "2H 2D 7C 8S KH 3C 9D TS JH QD"
    "W 2S 5H 5D AC 7H 8H 9H TH JD"
    "TC JC QC KC AD 9C 8C 3H 4D 6S"
    "AH AD 4C 4S 9D A$ KS 2C 3C 5H"
)
hand_game() {
    local id=$1 name=$2 data
    data=$(fresh_data)
    local file=$out/cli/analyze-hand/$id.txt
    : >"$file"
    for h in "${hands[@]}"; do
        echo "== $name: $h" >>"$file"
        # shellcheck disable=SC2086
        record "$file.one" "$cli" --data "$data" analyze-hand --game "$name" $h
        cat "$file.one" >>"$file"
        rm -f "$file.one"
    done
}
export -f hand_game record fresh_data
export cli out here work
export hands_text
hands_text=$(printf '%s\n' "${hands[@]}")
tail -n +2 "$out/cli/games.txt" | grep -E '^ +[0-9]+ ' |
    while read -r id table _type _deck _lines name; do
        [[ $table == 0 ]] && printf '%s\t%s\n' "$id" "$name"
    done |
    xargs -P 4 -d '\n' -n 1 bash -c '
        IFS=$'"'"'\t'"'"' read -r id name <<<"$0"
        mapfile -t hands <<<"$hands_text"
        hand_game "$id" "$name"' 

# autoplay: two seeds, short runs, over four kinds of game.
for run in "7:Jacks or Better" "7:Dbl Draw Bonus" "11:Pick Em Poker" "11:Deuces and Joker Wild"; do
    seed=${run%%:*}
    name=${run#*:}
    record "$out/cli/autoplay/$seed $name.txt" "$cli" --data "$(fresh_data)" autoplay \
        --game "$name" --hands 1000 --seed "$seed"
done

# analyze-game: Pick 'Em whole (seconds), and five games cut short by the analysis tool.
data=$(fresh_data)
mkdir -p "$out/cli/analyze-game/Pick Em Poker"
record "$out/cli/analyze-game/Pick Em Poker/stdout.txt" "$cli" --data "$data" analyze-game \
    --game "Pick Em Poker" --threads 2 --summary --detail
keep_analysis_files "$data" "Pick Em Poker" 0 "$out/cli/analyze-game/Pick Em Poker"
analysis_games=("Jacks or Better" "Deuces Wild" "Joker Poker - Kings or Better" "Pick Em Poker"
    "5 Aces Double Double Poker")
for name in "${analysis_games[@]}"; do
    data=$(fresh_data)
    dest="$out/cli/analyze-game/$name, cut"
    mkdir -p "$dest"
    record "$dest/stdout.txt" "$tool" "$data/Quintor.114" "$name" 0 2
    keep_analysis_files "$data" "$name" 0 "$dest"
done

sets=(cli)
if ((full)); then
    sets+=(full)
    for name in "${analysis_games[@]}"; do
        data=$(fresh_data)
        mkdir -p "$out/full/$name"
        record "$out/full/$name/stdout.txt" "$cli" --data "$data" analyze-game --game "$name" \
            --summary --detail
        keep_analysis_files "$data" "$name" 0 "$out/full/$name"
    done
fi

status=0
for set in "${sets[@]}"; do
    if [[ $mode == write ]]; then
        rm -rf "${here:?}/$set"
        cp -r "$out/$set" "$here/$set"
        echo "recorded $here/$set"
    elif ! diff -r "$here/$set" "$out/$set" >"$work/diff.txt"; then
        echo "golden outputs differ in $set/:" >&2
        head -n 60 "$work/diff.txt" >&2
        status=1
    else
        echo "golden outputs of $set/ are identical"
    fi
done
exit $status
