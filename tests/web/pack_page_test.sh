#!/usr/bin/env bash
# Runs pack_page_test.mjs: a pack's page written by contentc --web in
# headless Chromium against infoview-headless --content. Exits 77 (skipped)
# when the page template is not built or Chromium, Node.js or npm are
# missing.
#
# usage: pack_page_test.sh PAGE_TEMPLATE CONTENTC HEADLESS CONTENT_DIR NPM_DIR
set -euo pipefail
template=$1
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "skipped: $*"
  exit 77
}
[ -n "$template" ] && [ -f "$template" ] ||
  skip "the page template is not built (no emscripten, or INFOVIEW_WEB=OFF)"
chromium=${CHROMIUM:-$(command -v chromium || true)}
[ -n "$chromium" ] && [ -x "$chromium" ] || skip "no chromium"
command -v node >/dev/null && command -v npm >/dev/null || skip "no node or npm"

"$here/install_playwright.sh" "$5"

export PAGE_TEMPLATE=$template CONTENTC=$2 INFOVIEW_HEADLESS=$3 CONTENT_SOURCE_DIR=$4
export INFOVIEW_NPM_DIR=$5 CHROMIUM=$chromium
exec node --test --test-concurrency=1 "$here/pack_page_test.mjs"
