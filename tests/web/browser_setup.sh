# shellcheck shell=bash
# Sourced by the browser tests. browser_setup BUILT WHAT NPM_DIR exits 77
# (skipped) when the file BUILT (WHAT, in the message) is not built or
# Chromium, Node.js or npm are missing; otherwise installs playwright-core
# into NPM_DIR and exports CHROMIUM and INFOVIEW_NPM_DIR for the test.

skip() {
  echo "skipped: $*"
  exit 77
}

browser_setup() {
  local built=$1 what=$2 npm_dir=$3
  [ -n "$built" ] && [ -f "$built" ] ||
    skip "$what is not built (no emscripten, or INFOVIEW_WEB=OFF)"
  CHROMIUM=${CHROMIUM:-$(command -v chromium || true)}
  [ -n "$CHROMIUM" ] && [ -x "$CHROMIUM" ] || skip "no chromium"
  command -v node >/dev/null && command -v npm >/dev/null || skip "no node or npm"
  "$(dirname "${BASH_SOURCE[0]}")/install_playwright.sh" "$npm_dir"
  export CHROMIUM INFOVIEW_NPM_DIR=$npm_dir
}
