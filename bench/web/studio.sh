#!/usr/bin/env bash
# Measures the studio: its size, its load time from a file: URL to the first
# preview frame, the time from a keystroke in the editor to the first preview
# frame that shows the edit (median and worst of 50 edits), and the length
# of the share link of the built-in pack.
#
# usage: bench/web/studio.sh   (studio.html made by a release build)
set -euo pipefail
cd "$(dirname "$0")/../.."

studio=build/release/share/infoview/studio.html
if [ ! -f "$studio" ]; then
  echo "studio.sh: no $studio; make it with a release build (web and DOS on)" >&2
  exit 66
fi
npm_dir=build/release/tests/web/npm
tests/web/install_playwright.sh "$npm_dir"
INFOVIEW_STUDIO=$studio INFOVIEW_NPM_DIR=$npm_dir node bench/web/studio.mjs
