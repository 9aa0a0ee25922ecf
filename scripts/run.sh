#!/usr/bin/env bash
# The main job: builds the plug-in, the libraries it loads and the driver host stand-in,
# then lets the host load the plug-in for the bundled sample driver, show what a driver
# would see and play the tour, whose pictures and report it leaves in build/native.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh native

echo "== configuring (build/native)"
configure_log=$(mktemp)
trap 'rm -f "$configure_log"' EXIT
if ! cmake --preset native >"$configure_log" 2>&1; then
  cat "$configure_log" >&2
  echo "run.sh: configuring the build failed (above)" >&2
  exit 1
fi

# Only what the tour needs: the host, the plug-in, its support page's library and the
# network-extension library. The build's progress and any compiler error show as they come.
echo "== building zlhost, zlui, zlsupport, zlnetext"
if ! cmake --build --preset native --target zlhost zlui zlsupport zlnetext; then
  echo "run.sh: the build failed (the compiler's error is above)" >&2
  exit 1
fi

host=build/native/bin/zlhost
echo
echo "== zlhost info"
"$host" info
echo
echo "== zlhost devmode default"
"$host" devmode default
echo
echo "== zlhost run --report build/native/report samples/demo.zls samples/demo_colour.zls"
snapshots=build/native/snapshots
report=build/native/report
mkdir -p "$snapshots"
status=0
(cd "$snapshots" && "../../../$host" run --report ../report ../../../samples/demo.zls ../../../samples/demo_colour.zls) ||
  status=$?
echo
echo "pictures: $PWD/$snapshots"
echo "report:   $PWD/$report/index.html"
exit "$status"
