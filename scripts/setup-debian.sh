#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, only those that are missing.
set -euo pipefail

# fonts-liberation: the machine screen's bold font; fonts-dejavu-core: the menus' and dialogs'
# (with Liberation alone a minimal system gives them Liberation Mono). help2man writes the manual
# pages from the programs' help; dpkg-dev and file build the Debian package, and lintian, appstream
# and desktop-file-utils check it.
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev libgl-dev fonts-liberation fonts-dejavu-core
    libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    help2man dpkg-dev file lintian appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
