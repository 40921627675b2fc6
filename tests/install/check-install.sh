#!/bin/bash
# Installs the build into a temporary prefix and checks what the desktop finds there: the files,
# the desktop entry in "Open With" for every kind of file without becoming anyone's default, the
# file managers' action menus, the AppStream metadata, the manual pages and the options.
set -eu
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/root/usr  # a tree as a package lays it out, for appstreamcli validate-tree
cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.github.tolvane.Tolvane
apps=$prefix/share/applications
fail() { echo "FAILED: $*" >&2; exit 1; }

for f in bin/tolvane bin/tolvane-cmd libexec/tolvane/tolvane-meta share/applications/$id.desktop \
         share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml \
         share/kio/servicemenus/$id.desktop share/nemo/actions/$id.nemo_action \
         share/man/man1/tolvane.1.gz share/man/man1/tolvane-cmd.1.gz \
         share/tolvane/translations/tolvane_de.qm share/tolvane/translations/tolvane_fr.qm; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/bin/tolvane" ] && [ -x "$prefix/bin/tolvane-cmd" ] || fail "programs not executable"
# The window's helper where the window looks for it, and no command of the user's.
[ -x "$prefix/bin/../libexec/tolvane/tolvane-meta" ] || fail "tolvane-meta not beside bin/../libexec"
[ ! -e "$prefix/bin/tolvane-meta" ] || fail "tolvane-meta installed as a command"

# The entry and the metadata, each valid, and naming each other.
desktop-file-validate "$apps/$id.desktop"
grep -qx 'Exec=tolvane %F' "$apps/$id.desktop" || fail "Exec line"
appstreamcli validate --no-net --no-color "$prefix/share/metainfo/$id.metainfo.xml" >"$tmp/as.log" ||
  { cat "$tmp/as.log" >&2; fail "metainfo invalid"; }
# The tree as a software centre reads it: the metadata and the desktop entry it launches.
appstreamcli validate-tree --no-net --no-color "$tmp/root" >"$tmp/as.log" ||
  { cat "$tmp/as.log" >&2; fail "metainfo and desktop entry do not match"; }
grep -q "<id>$id</id>" "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo launchable"

# gio as a file manager asks it, over the installed prefix only, with an empty user
# configuration. An image and a text file list Tolvane; a type of text for which another program
# is registered keeps that program as its default (Tolvane is only its fallback, by text/plain);
# and nothing is installed that would set a default.
update-desktop-database "$apps"
viewer=$tmp/other/applications
mkdir -p "$viewer" "$tmp/home"
ln -s /usr/share/mime "$tmp/other/mime"  # the types and their parents, without the machine's programs
printf '[Desktop Entry]\nType=Application\nName=Editor\nExec=true %%F\nMimeType=text/x-csrc;\n' \
  >"$viewer/editor.desktop"
update-desktop-database "$viewer"
gio_mime() {
  env PATH="$prefix/bin:$PATH" XDG_DATA_DIRS="$prefix/share:$tmp/other" \
      XDG_DATA_HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home" XDG_CONFIG_DIRS="$tmp/home" \
      XDG_CURRENT_DESKTOP= gio mime "$1"
}
for type in image/jpeg text/plain application/octet-stream inode/directory audio/mpeg; do
  gio_mime "$type" | sed -n '/^Registered/,/^Recommended/p' | grep -q "^\s*$id.desktop$" ||
    fail "gio mime $type does not list $id.desktop: $(gio_mime "$type")"
done
gio_mime text/x-csrc | grep -q "^Default application for .*: editor.desktop$" ||
  fail "text/x-csrc lost its default: $(gio_mime text/x-csrc)"
gio_mime text/x-csrc | grep -q "^\s*$id.desktop$" || fail "text/x-csrc does not list $id"
if found=$(find "$prefix" -name 'mimeapps.list' -o -name '*-mimeapps.list' -o -name defaults.list | grep .); then
  fail "installed a default: $found"
fi

# The action menus: Dolphin runs a service menu only from an executable file; Nemo needs these
# keys (it skips an action without them) and Dependencies hides it when tolvane is missing.
/usr/bin/python3 - "$prefix/share/kio/servicemenus/$id.desktop" \
                   "$prefix/share/nemo/actions/$id.nemo_action" <<'PY'
import configparser, os, sys
def read(path):
    p = configparser.ConfigParser(interpolation=None, delimiters=('=',))
    p.optionxform = str
    p.read(path, encoding='utf-8')
    return p
dolphin, nemo = read(sys.argv[1]), read(sys.argv[2])
entry = dolphin['Desktop Entry']
assert os.access(sys.argv[1], os.X_OK), 'service menu not executable'
assert entry['Type'] == 'Service' and entry['X-KDE-ServiceTypes'] == 'KonqPopupMenu/Plugin'
assert {'application/octet-stream', 'inode/directory'} <= set(entry['MimeType'].split(';'))
for action in filter(None, entry['Actions'].split(';')):
    group = dolphin['Desktop Action ' + action]
    assert group['Name'] == 'Rename with Tolvane' and group['Exec'] == 'tolvane %F', dict(group)
action = nemo['Nemo Action']
assert action['Name'] == 'Rename with Tolvane' and action['Exec'] == 'tolvane %F'
assert action['Selection'] == 'm' and action['Extensions'] == 'any;'
assert action['Quote'] == 'double' and action['Dependencies'] == 'tolvane;'
PY

# The manual pages render without a warning.
for page in tolvane tolvane-cmd; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" \
    >"$tmp/$page.txt" 2>"$tmp/$page.err"
  [ ! -s "$tmp/$page.err" ] || { cat "$tmp/$page.err" >&2; fail "man $page warns"; }
  grep -q "^NAME" "$tmp/$page.txt" || fail "man $page renders nothing"
done

# The installed program prints its help and version without a display.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/tolvane" --help)
[ "$(head -1 <<<"$help")" = "Usage: tolvane [options] [--] [FILE...]" ] || fail "help: $help"
echo "installed and valid"
