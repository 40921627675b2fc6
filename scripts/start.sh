#!/bin/bash
# start.sh [FOLDER]: installs the Debian packages the program needs when some are missing, builds
# tolvane and tolvane-cmd into build/ (or $TOLVANE_BUILD), and starts the window on FOLDER, or on
# a sample folder it makes. One line per step; a step's output is shown only when it fails.
# Started through sudo, only the packages are installed as root: the build and the window belong
# to the user who called sudo, so no file is left that the user cannot write.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TOLVANE_BUILD:-$root/build}

if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  "$root/scripts/install-deps.sh" program
  # A build folder that an earlier run as root left behind is given back to its user.
  [ -d "$build" ] && chown -R "$SUDO_UID:$SUDO_GID" "$build"
  echo "Going on as $SUDO_USER"
  exec runuser -u "$SUDO_USER" -- "$0" "$@"
fi

"$root/scripts/install-deps.sh" program
if [ -e "$build" ] && [ ! -w "$build" ]; then
  echo "$build belongs to another user; run: sudo chown -R $(id -un) '$build'" >&2
  exit 1
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
step() {
  local what=$1
  shift
  echo "$what"
  "$@" >"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "$what failed (its last lines above)." >&2; exit 1; }
}
step "Configuring the build in $build" \
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=(tolvane tolvane-cmd)
# The window's metadata reader, where this version has it.
if cmake --build "$build" --target help 2>/dev/null | grep -qw tolvane-meta; then
  targets+=(tolvane-meta)
fi
step "Building ${targets[*]}" cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

folder=${1:-}
if [ -z "$folder" ]; then
  folder=${TMPDIR:-/tmp}/tolvane-sample-$(id -un)
  if [ ! -d "$folder" ]; then
    mkdir -p "$folder"
    for name in "IMG 0001.JPG" "IMG 0002.JPG" "IMG 0010.jpg" "holiday  at the  sea.png" \
                "Read Me.TXT" "archive.tar.gz" "notes.txt" "Zoë Ωμέγα.txt" "README"; do
      printf 'sample %s\n' "$name" >"$folder/$name"
    done
  fi
fi
cd "$folder"
echo "Starting Tolvane on $(pwd)"
exec "$build/window/tolvane"
