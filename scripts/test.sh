#!/bin/bash
# Installs what is missing, builds, and runs every test; the window tests start their own Xvfb.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "${TOLVANE_BUILD:-$root/build}"
# In CI the .deb is also installed with apt and removed again (tests/install/check-package.sh).
if [ "${CI:-}" = true ]; then export TOLVANE_TEST_APT=1; fi
ctest --output-on-failure -j 2 "$@"
# A few seconds of every fuzz target from its seed corpus (scripts/fuzz.sh SECONDS runs longer).
"$root/scripts/fuzz.sh" 5
