#!/bin/bash
# test.sh [CTEST ARGUMENTS]: installs what is missing (every test's packages), builds everything
# into build/ (or $TOLVANE_BUILD), runs every test with ctest (the window tests start their own
# Xvfb) and a few seconds of every fuzz target, and ends with one line that counts them all.
# The tests run as the user who starts them; started through sudo, the build folders are given
# back to the user who called sudo at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TOLVANE_BUILD:-$root/build}
fuzz_build=${TOLVANE_FUZZ_BUILD:-$root/build-fuzz}
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  trap 'for d in "$build" "$fuzz_build"; do [ -d "$d" ] && chown -R "$SUDO_UID:$SUDO_GID" "$d"; done' EXIT
fi
"$root/scripts/install-deps.sh" tests
"$root/scripts/build.sh"
# In CI the .deb is also installed with apt and removed again (tests/install/check-package.sh).
if [ "${CI:-}" = true ]; then export TOLVANE_TEST_APT=1; fi

logs=$(mktemp -d)
status=0
(cd "$build" && ctest --output-on-failure -j 2 "$@") | tee "$logs/ctest.log" || status=1
# A few seconds of every fuzz target from its seed corpus (scripts/fuzz.sh SECONDS runs longer).
"$root/scripts/fuzz.sh" 5 | tee "$logs/fuzz.log" || status=1

# ctest: "N% tests passed, F tests failed out of T", the skipped ones listed as "(Skipped)".
read -r failed total < <(sed -n 's/.*tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\).*/\1 \2/p' \
                           "$logs/ctest.log" | tail -1)
skipped=$(grep -c '(Skipped)$' "$logs/ctest.log" || true)
read -r targets faults < <(sed -n 's/^Fuzzing: \([0-9]*\) targets run, \([0-9]*\) found faults$/\1 \2/p' \
                             "$logs/fuzz.log" | tail -1)
rm -rf "$logs"
# A run that never reached its count (a build that broke, a ctest that could not start) counts as
# one failure, so the line never reads as a clean run.
if [ -z "${total:-}" ] || [ -z "${targets:-}" ]; then
  status=1
fi
passed=$(( ${total:-0} - ${failed:-0} - skipped + ${targets:-0} - ${faults:-0} ))
failures=$(( ${failed:-0} + ${faults:-0} ))
[ "$status" -eq 0 ] || [ "$failures" -gt 0 ] || failures=1
echo "Summary: $passed passed, $failures failed, $skipped skipped"
exit "$status"
