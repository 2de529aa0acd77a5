#!/usr/bin/env bash
# Runs studio_test.mjs: studio.html in headless Chromium against contentc and
# infoview-headless. Skipped (77) when the studio is not built or Chromium,
# Node.js or npm are missing.
#
# usage: studio_test.sh STUDIO CONTENTC HEADLESS PAGE_TEMPLATE EXE_TEMPLATE NPM_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/browser_setup.sh"
browser_setup "$1" "the studio" "$6"

export INFOVIEW_STUDIO=$1 CONTENTC=$2 INFOVIEW_HEADLESS=$3 PAGE_TEMPLATE=$4 EXE_TEMPLATE=$5
exec node --test --test-concurrency=1 "$here/studio_test.mjs"
