#!/usr/bin/env bash
# Installs what is needed, builds the release preset and runs the viewer in a
# window (infoview; arguments are passed on). Without a display it runs the
# headless front instead, paging forward and back, with a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

front=build/release/front
if [ ! -x "$front/sdl/infoview" ]; then
  echo "run.sh: infoview is not built yet (it needs the viewer)"
  exit 1
fi
status=0
"$front/sdl/infoview" "$@" || status=$?
if [ "$status" -eq 69 ]; then
  echo "run.sh: running infoview-headless instead; a screenshot of page 2 goes to build/release/page2.png"
  exec "$front/headless/infoview-headless" --keys "wait:5000 Right wait:4000 Left wait:4000 Esc" \
    --shot 8000:build/release/page2.png
fi
exit "$status"
