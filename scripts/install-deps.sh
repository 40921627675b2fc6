#!/bin/bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -eu
packages=(cmake g++ make qt6-base-dev libgl-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n locales
          xvfb xauth xdotool imagemagick dbus at-spi2-core python3-pyatspi python3-xlib
          fonts-dejavu-core fonts-droid-fallback x11-utils desktop-file-utils
          clang libclang-rt-14-dev fusefat dosfstools
          pkg-config libexiv2-dev libtag1-dev exiv2
          lintian file appstream libglib2.0-bin man-db shared-mime-info dpkg-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}; run as root or install them with apt-get." >&2
  exit 1
fi
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
