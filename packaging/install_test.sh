#!/usr/bin/env bash
# What `cmake --install` lays out, checked by installing the build tree into a scratch prefix:
# the executables, the shipped files and sounds in the share folder, the desktop entry, the icons
# and the AppStream metadata named by the program's id, the manual pages written from the
# programs' help, the copyright file and the changelog of this version; then the installed
# programs as new users start them: whichever starts first copies the shipped files into the
# user's data directory, and nothing installed changes.
#   install_test.sh BUILD_DIR WORK_DIR VERSION BINDIR APP_ID
set -euo pipefail
build=$1
work=$2/install-test
version=$3
bindir=$4
app_id=$5
source_dir=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$work"
mkdir -p "$work/home" "$work/cli-first"
prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "install test: $*" >&2
    exit 1
}

expected=(
    "$bindir/quintor-cli" share/man/man6/quintor-cli.6.gz
    share/doc/quintor/copyright share/doc/quintor/changelog.gz
    share/quintor/Quintor.114 share/quintor/Default.114 "share/quintor/Game Analyses.114"
)
for sound in cash arrow applause drumroll click beep exclamation; do
    expected+=("share/quintor/$sound.wav")
done
app=0
desktop=share/applications/$app_id.desktop
metainfo=share/metainfo/$app_id.metainfo.xml
if [ -e "$build/bin/quintor" ]; then
    app=1
    expected+=("$bindir/quintor" share/man/man6/quintor.6.gz "$desktop" "$metainfo")
    for size in 16 22 24 32 48 64 128 256; do
        expected+=("share/icons/hicolor/${size}x${size}/apps/quintor.png")
    done
fi
for file in "${expected[@]}"; do
    [ -s "$prefix/$file" ] || fail "missing or empty: $file"
done
# Only the executables go to the programs' folder, and nothing to bin/.
extra=$(find "$prefix/$bindir" -type f ! -name quintor ! -name quintor-cli)
[ -z "$extra" ] || fail "unexpected files in $bindir/: $extra"
[ "$bindir" = bin ] || [ ! -e "$prefix/bin" ] || fail "files in bin/: $(find "$prefix/bin")"
if [ "$app" -eq 1 ]; then
    grep -q '^Exec=quintor$' "$prefix/$desktop" || fail "desktop entry"
    grep -q '^Icon=quintor$' "$prefix/$desktop" || fail "desktop icon"
    head -c 8 "$prefix/share/icons/hicolor/48x48/apps/quintor.png" | od -An -c | grep -q 'P   N   G' ||
        fail "the 48x48 icon is not a PNG file"
    grep -q "^  <id>$app_id</id>$" "$prefix/$metainfo" || fail "the AppStream id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$prefix/$metainfo" ||
        fail "the AppStream metadata does not launch $app_id.desktop"
    latest=$(grep -m1 -o '<release version="[^"]*"' "$prefix/$metainfo" | cut -d'"' -f2)
    [ "$latest" = "$version" ] || fail "the AppStream metadata's latest release is $latest, not $version"
    # The screenshots are the manual's pictures.
    shots=$(grep -o '<image>[^<]*</image>' "$prefix/$metainfo" | sed 's|.*/docs/manual/\([^<]*\)</image>|\1|')
    [ -n "$shots" ] || fail "the AppStream metadata has no screenshots"
    for shot in $shots; do
        [ -s "$source_dir/docs/manual/$shot" ] || fail "screenshot not in docs/manual/: $shot"
    done
fi

# The manual pages: gzipped roff pages of section 6, the command-line tool's with a part for each
# subcommand its help lists.
page() {
    gzip -dc "$prefix/share/man/man6/$1.6.gz" >"$work/$1.6" || fail "$1.6.gz is not gzipped"
}
page quintor-cli
grep -q '^\.TH QUINTOR-CLI "6"' "$work/quintor-cli.6" || fail "quintor-cli.6 is no manual page"
subcommands=$(HOME=$work/help-home XDG_DATA_HOME='' "$prefix/$bindir/quintor-cli" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z-]*\) .*/\1/p')
[ -n "$subcommands" ] || fail "quintor-cli --help lists no subcommands"
for command in $subcommands; do
    grep -q "^\.SS \"$command\"$" "$work/quintor-cli.6" || fail "quintor-cli.6 misses the $command command"
done
if [ "$app" -eq 1 ]; then
    page quintor
    grep -q '^\.TH QUINTOR "6"' "$work/quintor.6" || fail "quintor.6 is no manual page"
    grep -q 'strategy trainer' "$work/quintor.6" || fail "quintor.6 lacks the program's help"
fi

# The copyright file grants the licence of LICENSE, word for word, and the changelog's latest
# entry is this version.
sed -n '/^Permission/,$p' "$source_dir/LICENSE" >"$work/license.txt"
grep -q '^License: Expat$' "$prefix/share/doc/quintor/copyright" || fail "the copyright file's licence"
sed -n -e '/^ Permission/,$s/^ \.\{0,1\}//p' "$prefix/share/doc/quintor/copyright" >"$work/copyright.txt"
cmp -s "$work/license.txt" "$work/copyright.txt" || fail "the copyright file's licence is not LICENSE's"
grep -q '^Copyright (c) 2027 The Quintor developers$' "$source_dir/LICENSE" || fail "LICENSE's holder"
grep -q '^Copyright: 2027 The Quintor developers$' "$prefix/share/doc/quintor/copyright" ||
    fail "the copyright file's holder"
gzip -dc "$prefix/share/doc/quintor/changelog.gz" >"$work/changelog" || fail "changelog.gz is not gzipped"
head -1 "$work/changelog" | grep -q "^quintor ($version) " ||
    fail "the changelog's latest entry is not $version"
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
"$prefix/$bindir/quintor-cli" games >"$work/games.txt" || fail "quintor-cli games failed"
grep -q 'Jacks or Better' "$work/games.txt" || fail "quintor-cli listed no games"
same_as_shipped "$data"
"$prefix/$bindir/quintor-cli" analyze-hand --game "Jacks or Better" AS KS QS JS 2D >/dev/null ||
    fail "quintor-cli analyze-hand failed"

# A new user whose first start is the desktop program's.
export HOME=$work/home
data=$HOME/.local/share/Quintor
if [ "$app" -eq 1 ]; then
    QT_QPA_PLATFORM=offscreen "$prefix/$bindir/quintor" >"$work/quintor.log" 2>&1 &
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
    "$prefix/$bindir/quintor-cli" games >/dev/null || fail "quintor-cli games failed after the first start"
fi
find "$prefix" -type f -exec sha256sum {} + | sort | cmp -s - "$work/installed.sum" ||
    fail "an installed file changed"
rm -rf "$work"
echo "install test: passed"
