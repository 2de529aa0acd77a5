#!/usr/bin/env bash
# Runs pack_page_test.mjs: a pack's page written by contentc --web in
# headless Chromium against infoview-headless --content. Skipped (77) when
# the page template is not built or Chromium, Node.js or npm are missing.
#
# usage: pack_page_test.sh PAGE_TEMPLATE CONTENTC HEADLESS UNSEEN_PACK NPM_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/browser_setup.sh"
browser_setup "$1" "the page template" "$5"

export PAGE_TEMPLATE=$1 CONTENTC=$2 INFOVIEW_HEADLESS=$3 UNSEEN_PACK=$4
exec node --test --test-concurrency=1 "$here/pack_page_test.mjs"
