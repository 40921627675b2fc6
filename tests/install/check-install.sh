#!/bin/bash
# Installs the build into a temporary prefix and checks that a file manager would find everything.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/tolvane bin/tolvane-cmd share/applications/tolvane.desktop \
         share/icons/hicolor/scalable/apps/tolvane.svg \
         share/tolvane/translations/tolvane_de.qm share/tolvane/translations/tolvane_fr.qm; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
[ -x "$prefix/bin/tolvane" ] && [ -x "$prefix/bin/tolvane-cmd" ]
desktop-file-validate "$prefix/share/applications/tolvane.desktop"
grep -qx 'Exec=tolvane %F' "$prefix/share/applications/tolvane.desktop"
echo "installed and valid"
