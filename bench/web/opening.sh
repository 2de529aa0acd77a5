#!/usr/bin/env bash
# Measures the web page: the opening's wall time in headless Chromium against
# its 3.84 s of waits, and the sizes of infoview.wasm and infoview.js.
#
# usage: bench/web/opening.sh [LOADS]   (the page built by scripts/build-web.sh)
set -euo pipefail
cd "$(dirname "$0")/../.."

page_dir=build/release/front/web/page
if [ ! -f "$page_dir/infoview.js" ]; then
  echo "opening.sh: no page in $page_dir; build it with scripts/build-web.sh" >&2
  exit 66
fi
npm_dir=build/release/tests/web/npm
tests/web/install_playwright.sh "$npm_dir"
INFOVIEW_PAGE_DIR=$page_dir INFOVIEW_NPM_DIR=$npm_dir node bench/web/opening.mjs "$@"
