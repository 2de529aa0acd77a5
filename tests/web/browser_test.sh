#!/usr/bin/env bash
# Runs browser_test.mjs: the web page in headless Chromium against
# infoview-headless, with playwright-core installed into NPM_DIR. Skipped
# (77) when the page is not built or Chromium, Node.js or npm are missing.
#
# usage: browser_test.sh PAGE_DIR HEADLESS NPM_DIR
set -euo pipefail
page_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/browser_setup.sh"
browser_setup "${page_dir:+$page_dir/infoview.js}" "the web page" "$3"

export INFOVIEW_PAGE_DIR=$page_dir INFOVIEW_HEADLESS=$2
exec node --test --test-concurrency=1 "$here/browser_test.mjs"
