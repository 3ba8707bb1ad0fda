#!/bin/sh
# Installs the Debian packages the build, the game and the tests need, when
# any is missing, then configures and builds into the given folder.
# Usage: setup.sh <build-dir> [extra cmake arguments...]; a relative build-dir
# lies below the top folder, whichever folder the script is called from.
set -eu

PACKAGES="cmake g++ make lintian time qt6-base-dev qt6-base-dev-tools libgl-dev libgtest-dev libgmock-dev \
libbenchmark-dev qt6-l10n-tools fonts-ipafont-gothic fonts-dejavu-core xvfb xauth xdotool x11-utils libxkbcommon-x11-0 \
desktop-file-utils appstream dpkg-dev file binutils groff-base qt6-translations-l10n xclip openbox \
dbus at-spi2-core python3-gi gir1.2-atspi-2.0 weston qt6-wayland"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi

build="$1"
shift
root="$(cd "$(dirname "$0")/../.." && pwd)"
case "$build" in
/*) ;;
*) build="$root/$build" ;;
esac
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
