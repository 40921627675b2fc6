#!/bin/bash
# Makes the .deb from the build as `cpack -G DEB` does and checks it: lintian finds no error, the
# programs are stripped, the dependencies name Qt's libraries and its platform plugin. With
# TOLVANE_TEST_APT=1 (CI sets it) and as root, it is also installed with apt and removed again,
# and nothing of it may stay behind.
set -eu
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log" >&2; fail "cpack"; }
debs=("$tmp"/tolvane_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single tolvane_*.deb: ${debs[*]}"
deb=${debs[0]}

lintian --fail-on error "$deb" >"$tmp/lintian.log" 2>&1 ||
  { cat "$tmp/lintian.log" >&2; fail "lintian reports errors"; }

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6core6 libc6 qt6-qpa-plugins; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
mkdir "$tmp/unpacked"
dpkg-deb -x "$deb" "$tmp/unpacked"
for program in "$tmp"/unpacked/usr/bin/*; do
  file -b "$program" | grep -q ', stripped' || fail "not stripped: $(file "$program")"
done
[ -x "$tmp/unpacked/usr/share/kio/servicemenus/io.github.tolvane.Tolvane.desktop" ] ||
  fail "the service menu lost its executable bit"

if [ "${TOLVANE_TEST_APT:-}" = 1 ] && [ "$(id -u)" -eq 0 ]; then
  if dpkg-query -W -f='${Status}' tolvane 2>/dev/null | grep -q 'install ok'; then
    echo "tolvane is installed on this machine; the apt round trip is left out"
  else
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y --no-install-recommends -o Dpkg::Lock::Timeout=120 "$deb" >"$tmp/apt.log" 2>&1 ||
      { cat "$tmp/apt.log" >&2; fail "apt install"; }
    listed=$(dpkg -L tolvane)
    /usr/bin/tolvane --version | grep -qx 'tolvane 1.03' || fail "installed tolvane --version"
    apt-get purge -y -o Dpkg::Lock::Timeout=120 tolvane >>"$tmp/apt.log" 2>&1 ||
      { cat "$tmp/apt.log" >&2; fail "apt purge"; }
    left=$(while read -r path; do [ -f "$path" ] && echo "$path"; done <<<"$listed" || true)
    [ -z "$left" ] || fail "left behind after removal: $left"
    echo "installed with apt and removed cleanly"
  fi
fi
echo "package built and clean: $(basename "$deb")"
