#!/usr/bin/env bash
# Configures the "run" preset (Ninja, -O1, no tests), in which scripts/run.sh
# and scripts/install.sh build, in BUILD_DIR; further arguments go to cmake
# (-D options). A folder configured earlier with another generator is
# configured afresh.
#
# usage: scripts/configure-run.sh BUILD_DIR [CMAKE_ARGUMENTS...]
set -euo pipefail
build=$1
shift
cd "$(dirname "$0")/.."

fresh=()
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; then
  fresh=(--fresh)
fi
cmake --preset run -B "$build" "${fresh[@]}" "$@" >/dev/null
