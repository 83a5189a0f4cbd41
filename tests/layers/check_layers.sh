#!/usr/bin/env bash
# The folders are layers: a folder may include its own files and the folders below it, never one
# above it or beside it, and only the Qt layers include Qt. Two classes of one name in one program
# break the one-definition rule without a word from the linker, so a class name with external
# linkage is defined once in the whole tree; a class inside an unnamed namespace is the file's own
# and may share its name only with other file-local ones.
#
#   check_layers.sh SOURCE_DIR     exit 1, naming file and line, on every breach
#   check_layers.sh --self-test    plants each kind of breach in a scratch tree and checks that
#                                  every one is named, and that a clean tree passes
set -euo pipefail

# The layer order, from the ground up: "folder: the folders right below it". A folder may include
# everything below those too. Qt stands for the toolkit's headers (<Q...>).
read -r -d '' LAYERS <<'EOF' || true
cards:
store:
resources:
game: cards store
strategy: game
analysis: strategy
game_analysis: analysis
play: game_analysis
document: play
cli: document
dialogs: document Qt
screen: dialogs
desktop: screen
EOF

# Folders whose sources may include anything; they are still searched for class names.
FREE_FOLDERS="tests bench"

check() {
    local root=$1
    cd "$root"
    local sources
    sources=$(find . \( -path './build*' -o -path './.*' \) -prune -o -type f \
                   \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print | sed 's#^\./##' | sort)
    [[ -n $sources ]] || { echo "no sources under $root" >&2; return 1; }
    awk -v layers="$LAYERS" -v free="$FREE_FOLDERS" '
    function folder_of(path,    f, best) {
        best = ""
        for (f in below) {
            if (index(path, f "/") == 1 && length(f) > length(best)) best = f
        }
        return best
    }
    function is_free(path,    n, i, parts) {
        n = split(free, parts, " ")
        for (i = 1; i <= n; ++i) if (index(path, parts[i] "/") == 1) return 1
        return 0
    }
    # Everything under folder f, the folders right below it and their own, once each.
    function reach(f,    n, i, parts, out) {
        if (f in reached) return reached[f]
        reached[f] = ""
        out = " "
        n = split(below[f], parts, " ")
        for (i = 1; i <= n; ++i) out = out parts[i] " " reach(parts[i]) " "
        reached[f] = out
        return out
    }
    function allowed_text(f,    n, i, parts, seen, out) {
        n = split(reach(f), parts, " ")
        out = ""
        for (i = 1; i <= n; ++i) {
            if (parts[i] in seen) continue
            seen[parts[i]] = 1
            out = out (out == "" ? "" : ", ") parts[i]
        }
        return out == "" ? "nothing outside itself" : out
    }
    function fail(msg) { print msg; ++failures }
    # The "name: rest" rows of text into map[name] = rest.
    function read_rows(text, map,    n, i, rows, name, rest) {
        n = split(text, rows, "\n")
        for (i = 1; i <= n; ++i) {
            if (rows[i] !~ /:/) continue
            name = rows[i]; sub(/:.*/, "", name)
            rest = rows[i]; sub(/^[^:]*:[ \t]*/, "", rest)
            map[name] = rest
        }
    }
    BEGIN {
        read_rows(layers, below)
    }
    FNR == 1 {
        layer = folder_of(FILENAME)
        unchecked = is_free(FILENAME)
        if (layer == "" && !unchecked) {
            dir = FILENAME; sub(/\/[^\/]*$/, "", dir)
            if (dir == FILENAME) dir = "."
            fail(FILENAME ":1: folder " dir "/ has no place in the layer order (tests/layers/check_layers.sh)")
            unchecked = 1
        }
        depth = 0; anonymous = 0
    }
    # Project includes name a file from the root; <Q...> is Qt.
    !unchecked && /^[ \t]*#[ \t]*include[ \t]*"/ {
        path = $0; sub(/^[^"]*"/, "", path); sub(/".*$/, "", path)
        target = folder_of(path)
        if (target == "") {
            fail(FILENAME ":" FNR ": includes \"" path "\", which names no layer folder: write project includes from the root (\"folder/file.h\")")
        } else if (target != layer && index(reach(layer), " " target " ") == 0) {
            fail(FILENAME ":" FNR ": " layer "/ includes \"" path "\" from " target "/, which is not below it (" layer "/ may include " allowed_text(layer) ")")
        }
    }
    !unchecked && /^[ \t]*#[ \t]*include[ \t]*<Q/ {
        if (index(reach(layer), " Qt ") == 0) {
            path = $0; sub(/^[^<]*</, "", path); sub(/>.*$/, "", path)
            fail(FILENAME ":" FNR ": " layer "/ includes <" path ">: the core and the command-line tool never include Qt")
        }
    }
    # Namespaces open and close at the start of a line (the formatter writes "}  // namespace").
    /^(inline[ \t]+)?namespace([ \t]+[A-Za-z_][A-Za-z0-9_:]*)?[ \t]*\{/ {
        named = ($0 ~ /^(inline[ \t]+)?namespace[ \t]+[A-Za-z_]/)
        open[++depth] = named
        if (!named) ++anonymous
    }
    /^\}[ \t]*\/\/[ \t]*namespace/ {
        if (depth > 0) {
            if (!open[depth]) --anonymous
            --depth
        }
    }
    # A class defined at namespace scope: "class Name", "struct Name final : Base {", "struct
    # Name {};", a template on the same line; a forward declaration is "class Name;", a nested
    # class is indented or qualified.
    /^(template[ \t]*<.*>[ \t]*)?(class|struct)[ \t]+[A-Za-z_][A-Za-z0-9_]*([ \t]|$|\{)/ && !($0 ~ /;[ \t]*$/ && $0 !~ /\{/) {
        line = $0
        sub(/^template[ \t]*<.*>[ \t]*/, "", line)
        sub(/^(class|struct)[ \t]+/, "", line)
        name = line; sub(/[^A-Za-z0-9_].*$/, "", name)
        rest = substr(line, length(name) + 1)
        if (rest ~ /^::/) next
        where = FILENAME ":" FNR
        if (anonymous > 0) {
            local_name[++locals] = name
            local_where[locals] = where
            next
        }
        if (name in defined) {
            fail(where ": class " name " is defined a second time (first at " defined[name] "): give one of them another name, or put a file-local one in an unnamed namespace")
        } else {
            defined[name] = where
        }
    }
    END {
        # A file-local class may share its name with another file-local one, but not with a class
        # of external linkage: it would hide that class from the file, or clash with it.
        for (i = 1; i <= locals; ++i) {
            if (local_name[i] in defined) {
                fail(local_where[i] ": file-local class " local_name[i] " has the name of the class at " defined[local_name[i]] ": give it another name")
            }
        }
        exit failures > 0
    }
    ' $sources
}

scratch=""
trap '[[ -z $scratch ]] || rm -rf "$scratch"' EXIT

self_test() {
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/quintor-layers.XXXXXX")
    local tree=$scratch
    mkdir -p "$tree"/{cards,game,play,strategy,analysis,game_analysis,store,cli,dialogs,screen,desktop,tests,extra}
    printf '#pragma once\n#include "cards/card.h"\n\nnamespace quintor {\nstruct Hand {\n};\n}  // namespace quintor\n' >"$tree/game/hand.h"
    printf '#pragma once\nnamespace quintor {\nstruct Card {};\n}  // namespace quintor\n' >"$tree/cards/card.h"
    printf '#pragma once\n' >"$tree/play/poker_game.h"
    printf '#pragma once\n#include "game/hand.h"\n#include "play/poker_game.h"\n#include "strategy/best.h"\n' >"$tree/play/machine.h"
    printf '#pragma once\n#include "cards/card.h"\n' >"$tree/strategy/best.h"
    printf '#include "desktop/app.h"\n#include "screen/view.h"\n#include <QWidget>\n' >"$tree/desktop/app.cpp"
    printf '#pragma once\n' >"$tree/desktop/app.h"
    printf '#pragma once\n#include "dialogs/box.h"\n#include <QWidget>\n' >"$tree/screen/view.h"
    printf '#pragma once\n#include <QDialog>\n' >"$tree/dialogs/box.h"
    printf 'namespace quintor {\nnamespace {\nstruct Row {};\n}  // namespace\n}  // namespace quintor\n' >"$tree/tests/local_test.cpp"
    printf 'namespace quintor {\nnamespace {\n\nstruct Row {\n};\n}  // namespace\n}  // namespace quintor\n' >"$tree/tests/other_test.cpp"
    local out
    if ! out=$(check "$tree" 2>&1); then
        echo "self-test: a clean tree was refused:"; echo "$out"; return 1
    fi

    # The plants: one of each kind, each expected by file and line.
    printf '#pragma once\n#include "cards/card.h"\n#include "play/machine.h"\n' >"$tree/strategy/best.h"
    printf '#include "dialogs/box.h"\n' >"$tree/cli/main.cpp"
    printf '#include "screen/view.h"\n' >"$tree/dialogs/uses_screen.cpp"
    printf '\n#include <QString>\n' >"$tree/store/text.cpp"
    printf '#include "hand.h"\n' >"$tree/game/rules.cpp"
    printf '#include "cards/card.h"\n#include "play/poker_game.h"\n' >"$tree/strategy/engine.cpp"
    printf '#include "play/poker_game.h"\n' >"$tree/analysis/walk.cpp"
    printf 'int x;\n' >"$tree/extra/thing.cpp"
    printf '#pragma once\n\nnamespace quintor::testing {\n\nclass Hand final : public Base {\n};\n}  // namespace quintor::testing\n' >"$tree/tests/fixture.h"
    printf 'namespace quintor {\nnamespace {\nclass Card {\n};\n}  // namespace\n}  // namespace quintor\n' >"$tree/tests/shadow_test.cpp"
    local expected=(
        'strategy/best.h:3: strategy/ includes "play/machine.h" from play/, which is not below it'
        'cli/main.cpp:1: cli/ includes "dialogs/box.h" from dialogs/'
        'dialogs/uses_screen.cpp:1: dialogs/ includes "screen/view.h" from screen/'
        'store/text.cpp:2: store/ includes <QString>'
        'game/rules.cpp:1: includes "hand.h", which names no layer folder'
        'strategy/engine.cpp:2: strategy/ includes "play/poker_game.h" from play/, which is not below it'
        'analysis/walk.cpp:1: analysis/ includes "play/poker_game.h" from play/, which is not below it'
        'extra/thing.cpp:1: folder extra/ has no place in the layer order'
        'class Hand is defined a second time (first at game/hand.h:5)'
        'tests/shadow_test.cpp:3: file-local class Card has the name of the class at cards/card.h:3'
    )
    if out=$(check "$tree" 2>&1); then
        echo "self-test: the planted breaches passed"; return 1
    fi
    local missing=0 e
    for e in "${expected[@]}"; do
        if ! grep -qF -- "$e" <<<"$out"; then echo "self-test: not named: $e"; missing=1; fi
    done
    if [[ $(grep -c . <<<"$out") -ne ${#expected[@]} ]]; then
        echo "self-test: expected ${#expected[@]} findings, got:"; missing=1
    fi
    if ((missing)); then echo "$out"; return 1; fi
    echo "self-test: all ${#expected[@]} planted breaches named"
}

case ${1:-} in
    --self-test) self_test ;;
    "") sed -n '7,9p' "$0" >&2; exit 2 ;;
    *) check "$1" ;;
esac
