#!/usr/bin/env bash
# The main job: builds the plug-in and the driver host stand-in, then lets the host load
# the plug-in for the bundled sample driver and show what a driver would see.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh native
cmake --preset native >/dev/null
cmake --build --preset native >/dev/null
host=build/native/bin/zlhost
echo "== zlhost info"
"$host" info
echo
echo "== zlhost devmode default"
"$host" devmode default
echo
echo "== zlhost run samples/demo.zls samples/demo_colour.zls"
mkdir -p build/native/snapshots
(cd build/native/snapshots && "../../../$host" run ../../../samples/demo.zls ../../../samples/demo_colour.zls)
