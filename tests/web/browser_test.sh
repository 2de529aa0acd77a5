#!/usr/bin/env bash
# Runs browser_test.mjs: the web page in headless Chromium against
# infoview-headless, with playwright-core installed into NPM_DIR. Exits 77
# (skipped) when the page is not built or Chromium, Node.js or npm are
# missing.
#
# usage: browser_test.sh PAGE_DIR HEADLESS NPM_DIR
set -euo pipefail
page_dir=$1
headless=$2
npm_dir=$3
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "skipped: $*"
  exit 77
}
[ -n "$page_dir" ] && [ -f "$page_dir/infoview.js" ] ||
  skip "the web page is not built (no emscripten, or INFOVIEW_WEB=OFF)"
chromium=${CHROMIUM:-$(command -v chromium || true)}
[ -n "$chromium" ] && [ -x "$chromium" ] || skip "no chromium"
command -v node >/dev/null && command -v npm >/dev/null || skip "no node or npm"

"$here/install_playwright.sh" "$npm_dir"

export INFOVIEW_PAGE_DIR=$page_dir INFOVIEW_HEADLESS=$headless INFOVIEW_NPM_DIR=$npm_dir
export CHROMIUM=$chromium
exec node --test --test-concurrency=1 "$here/browser_test.mjs"
