#!/usr/bin/env bash
# Installs everything the project needs to build, run and test on Debian 12.
# Runs apt-get as root, or through sudo when started by another user.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache lld pkg-config clang-format clang-tidy
    clang libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6svg6 qt6-qpa-plugins
    qt6-charts-dev libqt6opengl6-dev
    qt6-translations-l10n
    libsqlite3-dev libquazip1-qt6-dev qtkeychain-qt6-dev libsodium-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool imagemagick poppler-utils strace
    dbus dbus-x11 gnome-keyring libsecret-tools
    python3 unzip zip
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "setup: run as root or install sudo" >&2; exit 1; }
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
