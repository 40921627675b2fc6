#!/bin/bash
# Starts Tolvane on FOLDER, or on a sample folder it makes when none is given.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
folder=${1:-}
if [ -z "$folder" ]; then
  folder=${TMPDIR:-/tmp}/tolvane-sample
  if [ ! -d "$folder" ]; then
    mkdir -p "$folder"
    for name in "IMG 0001.JPG" "IMG 0002.JPG" "IMG 0010.jpg" "holiday  at the  sea.png" \
                "Read Me.TXT" "archive.tar.gz" "notes.txt" "Zoë Ωμέγα.txt" "README"; do
      printf 'sample %s\n' "$name" >"$folder/$name"
    done
  fi
fi
cd "$folder"
exec "${TOLVANE_BUILD:-$root/build}/window/tolvane"
