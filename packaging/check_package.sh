#!/usr/bin/env bash
# Builds the Debian package (`cmake --workflow --preset deb`: the Release tree in build/) and checks
# what it holds with Debian's own tools, failing on any error or warning: lintian on the .deb, then
# appstreamcli on its AppStream metadata and desktop-file-validate on its desktop entry; then runs
# the packaged command-line tool once. Runs without a display (the manual pages are written from
# the programs' --help) and as root.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    echo "package check: $*" >&2
    exit 1
}

rm -f build/packages/quintor_*.deb
cmake --workflow --preset deb
debs=(build/packages/quintor_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -s "${debs[0]}" ] || fail "no package in build/packages/"
deb=${debs[0]}

# lintian warns that it runs as root, which CI does: that line is no finding about the package.
lintian --fail-on error,warning --display-level '>=info' "$deb" ||
    fail "lintian found errors or warnings in $deb"

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
metainfo=("$contents"/usr/share/metainfo/*.metainfo.xml)
desktop=("$contents"/usr/share/applications/*.desktop)
[ -s "${metainfo[0]}" ] || fail "no AppStream metadata in $deb"
[ -s "${desktop[0]}" ] || fail "no desktop entry in $deb"
appstreamcli validate --no-net "${metainfo[@]}" || fail "appstreamcli rejects the AppStream metadata"
# desktop-file-validate fails on errors only; its warnings count here too (hints do not).
report=$(desktop-file-validate "${desktop[@]}") || { echo "$report"; fail "desktop-file-validate: errors"; }
[ -z "$report" ] || echo "$report"
! grep -q 'warning:' <<<"$report" || fail "desktop-file-validate: warnings"
# The packaged (stripped) command-line tool finds the package's shipped files from /usr/games.
HOME=$contents/home XDG_DATA_HOME='' "$contents/usr/games/quintor-cli" games >"$contents/games.txt" ||
    fail "the packaged quintor-cli does not run"
grep -q 'Jacks or Better' "$contents/games.txt" || fail "the packaged quintor-cli lists no games"
echo "package check: passed ($(basename "$deb"))"
