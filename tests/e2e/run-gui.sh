#!/bin/bash
# Runs COMMAND... against a private X server, session bus and accessibility bus, and ends every
# process it started when COMMAND ends. -displayfd lets the server pick a free display, so any
# number of these can run side by side.
set -u
rt=$(mktemp -d /tmp/tolvane-gui-XXXXXX); chmod 700 "$rt"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$rt/display" >"$rt/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$rt"' EXIT
for _ in $(seq 200); do [ -s "$rt/display" ] && break; sleep 0.05; done
[ -s "$rt/display" ] || { cat "$rt/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$rt/display")" XDG_RUNTIME_DIR="$rt"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
sed "s|<listen>.*</listen>|<listen>unix:dir=$rt</listen>|" /usr/share/dbus-1/session.conf >"$rt/bus.conf"
# The session bus ends with the command; the accessibility bus and its registry follow it.
dbus-run-session --config-file="$rt/bus.conf" -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 2>/dev/null & launcher=$!
  # Qt joins the accessibility bus only when org.a11y.Bus is owned as the program starts.
  for _ in $(seq 200); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.a11y.Bus 2>/dev/null | grep -q true && break; sleep 0.05; done
  "$@"; rc=$?; kill "$launcher"; wait "$launcher"; exit $rc' run-gui "$@"
