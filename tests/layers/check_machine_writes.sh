#!/usr/bin/env bash
# A machine's state is changed only in play/: the document, the window and the command-line tool
# (document/, desktop/, dialogs/, screen/, cli/) hold a Machine and read its const View(); they own
# or take no writable PokerGame, call no State() (the tests' set-up access) and assign no machine field.
#
#   check_machine_writes.sh SOURCE_DIR     exit 1, naming file and line, on every breach
#   check_machine_writes.sh --self-test    plants each kind of breach in a scratch tree
set -euo pipefail

check() {
    local root=$1 found=0 hits
    cd "$root"
    local all=(document desktop dialogs screen cli)
    local existing=()
    for d in "${all[@]}"; do [[ -d $d ]] && existing+=("$d"); done
    ((${#existing[@]})) || { echo "no sources under $root" >&2; return 1; }
    local inc=(--include='*.h' --include='*.cpp')
    # A field of the machine assigned: game.settings.bet = ..., play_.cards.hand[i] += ...
    if hits=$(grep -rnE "${inc[@]}" \
        '\.(settings|cards|stats|flow|stages|errorLog|ident|files|writeSummaryFile|writeDetailFile)(\.[A-Za-z_]+(\[[^]]*\])?)* *([-+*/|&^]?=)[^=]' \
        "${existing[@]}"); then
        sed 's/$/  <- assigns a machine field outside play\//' <<<"$hits"
        found=1
    fi
    # A writable PokerGame taken (PokerGame& game, PokerGame* game) or owned (PokerGame game;).
    if hits=$(grep -rnE "${inc[@]}" \
        '(^|[^A-Za-z_:<])PokerGame *([&*]|[ \t]+[A-Za-z_][A-Za-z0-9_]* *[;{=(])' "${existing[@]}" |
        grep -vE '(^|[^A-Za-z_])const +PokerGame\b'); then
        sed 's/$/  <- a writable PokerGame outside play\/: hold a Machine, read View()/' <<<"$hits"
        found=1
    fi
    if hits=$(grep -rnE "${inc[@]}" '(\.|->)State\(\)' "${existing[@]}"); then
        sed 's/$/  <- State() is for tests; use the machine'"'"'s methods/' <<<"$hits"
        found=1
    fi
    return $found
}

scratch=""
trap '[[ -z $scratch ]] || rm -rf "$scratch"' EXIT

self_test() {
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/quintor-machine-writes.XXXXXX")
    local tree=$scratch
    mkdir -p "$tree"/{document,dialogs,screen,cli,play}
    printf 'void F(const PokerGame& game, Machine& m) {\n    m.SetMode(kModeCasino);\n    if (game.settings.bet == 5) {}\n    const PokerGame copy = game;\n}\nstruct PokerGame;\n' >"$tree/document/clean.cpp"
    printf 'void G(PokerGame& game) {\n    game.settings.bet = 1;\n}\n' >"$tree/play/inside.cpp"
    printf 'int H(PokerGame& game);\nstruct PokerGame;\nvoid J(const PokerGame& g) {\n    const PokerGame copy = g;\n}\n' >"$tree/play/tool.h"
    local out
    if ! out=$(check "$tree" 2>&1); then
        echo "self-test: a clean tree was refused:"; echo "$out"; return 1
    fi
    printf 'void A(const PokerGame& play) {\n    x = 1;\n    play_.ident.gameName = name;\n}\n' >"$tree/document/doc.cpp"
    printf 'void B() {\n    game_.cards.held[i] ^= 1;\n}\n' >"$tree/screen/view.cpp"
    printf 'class D {\n    D(PokerGame& game);\n};\n' >"$tree/dialogs/d.h"
    printf 'void E(Machine& m) {\n    m.State().settings.sounds = 0;\n}\n' >"$tree/cli/e.cpp"
    printf 'void K(Machine* m) {\n    Use(m->State());\n}\n' >"$tree/screen/k.cpp"
    printf 'int L() {\n    PokerGame game;\n    return 0;\n}\n' >"$tree/cli/l.cpp"
    local expected=(
        'document/doc.cpp:3:'
        'screen/view.cpp:2:'
        'dialogs/d.h:2:'
        'cli/e.cpp:2:'
        'screen/k.cpp:2:'
        'cli/l.cpp:2:'
    )
    if out=$(check "$tree" 2>&1); then
        echo "self-test: the planted breaches passed"; return 1
    fi
    local missing=0 e
    for e in "${expected[@]}"; do
        if ! grep -qF -- "$e" <<<"$out"; then echo "self-test: not named: $e"; missing=1; fi
    done
    # cli/e.cpp:2 is named twice (a field assigned, through State()).
    if [[ $(grep -c . <<<"$out") -ne $((${#expected[@]} + 1)) ]]; then
        echo "self-test: expected $((${#expected[@]} + 1)) findings, got:"; missing=1
    fi
    if ((missing)); then echo "$out"; return 1; fi
    echo "self-test: all planted breaches named"
}

case ${1:-} in
    --self-test) self_test ;;
    "") sed -n '7,8p' "$0" >&2; exit 2 ;;
    *) check "$1" ;;
esac
