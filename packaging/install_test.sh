#!/usr/bin/env bash
# What `cmake --install` lays out, checked by installing the build tree into a scratch prefix:
# the executables, the shipped files and sounds in the share folder, the desktop entry, the icons
# and the AppStream metadata; then the installed programs as new users start them: whichever starts
# first copies the shipped files into the user's data directory, and nothing installed changes.
#   install_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2/install-test
rm -rf "$work"
mkdir -p "$work/home" "$work/cli-first"
prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "install test: $*" >&2
    exit 1
}

expected=(
    bin/quintor-cli
    share/quintor/Quintor.114 share/quintor/Default.114 "share/quintor/Game Analyses.114"
)
for sound in cash arrow applause drumroll click beep exclamation; do
    expected+=("share/quintor/$sound.wav")
done
app=0
if [ -e "$build/bin/quintor" ]; then
    app=1
    expected+=(bin/quintor share/applications/quintor.desktop share/metainfo/quintor.metainfo.xml)
    for size in 16 22 24 32 48 64 128 256; do
        expected+=("share/icons/hicolor/${size}x${size}/apps/quintor.png")
    done
fi
for file in "${expected[@]}"; do
    [ -s "$prefix/$file" ] || fail "missing or empty: $file"
done
# Only the executables go to bin/.
extra=$(find "$prefix/bin" -type f ! -name quintor ! -name quintor-cli)
[ -z "$extra" ] || fail "unexpected files in bin/: $extra"
if [ "$app" -eq 1 ]; then
    grep -q '^Exec=quintor$' "$prefix/share/applications/quintor.desktop" || fail "desktop entry"
    grep -q '^Icon=quintor$' "$prefix/share/applications/quintor.desktop" || fail "desktop icon"
    head -c 8 "$prefix/share/icons/hicolor/48x48/apps/quintor.png" | od -An -c | grep -q 'P   N   G' ||
        fail "the 48x48 icon is not a PNG file"
fi
find "$prefix" -type f -exec sha256sum {} + | sort >"$work/installed.sum"

same_as_shipped() {
    local data=$1
    cmp -s "$data/Quintor.ini" "$prefix/share/quintor/Quintor.114" || fail "settings file not copied"
    cmp -s "$data/Default.qgm" "$prefix/share/quintor/Default.114" || fail "game file not copied"
    cmp -s "$data/Game Analyses.ini" "$prefix/share/quintor/Game Analyses.114" ||
        fail "analysis file not copied"
}

unset XDG_DATA_HOME
# A new user whose first start is the command-line tool's: it copies the shipped files into the
# user's data directory as the desktop program would.
export HOME=$work/cli-first
data=$HOME/.local/share/Quintor
"$prefix/bin/quintor-cli" games >"$work/games.txt" || fail "quintor-cli games failed"
grep -q 'Jacks or Better' "$work/games.txt" || fail "quintor-cli listed no games"
same_as_shipped "$data"
"$prefix/bin/quintor-cli" analyze-hand --game "Jacks or Better" AS KS QS JS 2D >/dev/null ||
    fail "quintor-cli analyze-hand failed"

# A new user whose first start is the desktop program's.
export HOME=$work/home
data=$HOME/.local/share/Quintor
if [ "$app" -eq 1 ]; then
    QT_QPA_PLATFORM=offscreen "$prefix/bin/quintor" >"$work/quintor.log" 2>&1 &
    pid=$!
    for _ in $(seq 1 300); do
        [ -s "$data/Quintor.ini" ] && [ -s "$data/Default.qgm" ] && [ -s "$data/Game Analyses.ini" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    running=0
    kill -0 "$pid" 2>/dev/null && running=1
    # SIGKILL: a SIGTERM is an Exit, which saves the game and records it in the settings file.
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ "$running" -eq 1 ] || { cat "$work/quintor.log" >&2; fail "the installed quintor stopped at start"; }
    same_as_shipped "$data"
    "$prefix/bin/quintor-cli" games >/dev/null || fail "quintor-cli games failed after the first start"
fi
find "$prefix" -type f -exec sha256sum {} + | sort | cmp -s - "$work/installed.sum" ||
    fail "an installed file changed"
rm -rf "$work"
echo "install test: passed"
