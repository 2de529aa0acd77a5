#!/usr/bin/env bash
# Installs what the window needs (scripts/deps/run.txt), builds the window
# alone (the "run" preset: no tests, web page or DOS build) and runs the
# viewer in a window (infoview; arguments are passed on). Without a display it
# builds and runs the headless front instead, paging forward and back, with a
# screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
scripts/configure-run.sh build/run
cmake --build --preset run --parallel "$(nproc)" --target infoview

front=build/run/front
status=0
"$front/sdl/infoview" "$@" || status=$?
if [ "$status" -eq 69 ]; then
  echo "run.sh: running infoview-headless instead; a screenshot of page 2 goes to build/run/page2.png"
  cmake --build --preset run --parallel "$(nproc)" --target infoview-headless
  exec "$front/headless/infoview-headless" --keys "wait:5000 Right wait:4000 Left wait:4000 Esc" \
    --shot 8000:build/run/page2.png
fi
exit "$status"
