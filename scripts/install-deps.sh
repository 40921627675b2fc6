#!/bin/bash
# install-deps.sh [program|tests]: installs the Debian packages that are missing, those that the
# build of the programs needs (`program`) or those of every test as well (`tests`, the default).
# As root through apt-get; as a user through sudo, and only when something is missing. apt's
# output goes to a log that is shown when it fails.
set -eu
program=(cmake g++ make pkg-config qt6-base-dev libgl-dev qt6-qpa-plugins
         qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core
         libexiv2-dev libtag1-dev)
tests=(locales
       xvfb xauth xdotool imagemagick dbus at-spi2-core python3-pyatspi python3-xlib
       fonts-droid-fallback x11-utils desktop-file-utils thunar
       clang libclang-rt-14-dev fusefat dosfstools
       bindfs ntfs-3g exfat-fuse exfatprogs xfsprogs btrfs-progs sshfs openssh-sftp-server
       exiv2
       mmv rename
       lintian file appstream libglib2.0-bin man-db shared-mime-info dpkg-dev
       qt6ct)
case ${1:-tests} in
  program) packages=("${program[@]}") ;;
  tests) packages=("${program[@]}" "${tests[@]}") ;;
  *) echo "usage: $0 [program|tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Install them as root (apt-get install ${missing[*]}), or run this command as root." >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { "${as_root[@]}" apt-get update &&
       "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
         apt-get install -y --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "Installing the packages failed (apt-get's last lines above)." >&2
  exit 1
fi
