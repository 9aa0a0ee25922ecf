#!/usr/bin/env bash
# Runs a Windows program under 64-bit Wine, in a Wine prefix of its own that is made on
# first use. CTest calls it as the cross-compiling emulator of the x64 build.
#
# Usage: wine-run.sh --prefix DIR PROGRAM [ARGUMENTS...]
#
# The tests need no display: DISPLAY is cleared so that a developer's desktop is never
# used, and the prefix is made without the Mono and Gecko installers, which would ask
# for one.
set -euo pipefail

if [ "${1:-}" != --prefix ] || [ $# -lt 3 ]; then
  echo "usage: wine-run.sh --prefix DIR PROGRAM [ARGUMENTS...]" >&2
  exit 2
fi
prefix=$2
shift 2

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
if [ ! -x "$wine" ]; then
  echo "wine-run: 64-bit Wine is missing (scripts/install-deps.sh all installs it)" >&2
  exit 1
fi

export WINEPREFIX=$prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# A prefix counts as made once the boot has finished and the server has written it out;
# a half-made one (an interrupted first run) is made again. The lock keeps two tests
# from making it at once.
ready=$prefix/.zl-ready
mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -e "$ready" ]; then
    rm -rf "$prefix"
    "$wine" wineboot -i >/dev/null 2>&1
    "$wineserver" -w
    touch "$ready"
  fi
) 9>"$prefix.lock"

# Wine's server and service processes outlive each program by a few seconds. They are
# started here by a program of their own, away from the test's output: CTest waits for
# every process that holds a test's output. Back-to-back tests share them; this costs a
# fraction of a second where they already run, and they end on their own after the last.
"$wine" cmd /c exit </dev/null >/dev/null 2>&1

exec "$wine" "$@"
