#!/usr/bin/env bash
# Installs playwright-core as package-lock.json locks it into NPM_DIR (for the
# browser test and the web benchmark); again only when the lock file changes.
#
# usage: install_playwright.sh NPM_DIR
set -euo pipefail
npm_dir=$1
here=$(cd "$(dirname "$0")" && pwd)

mkdir -p "$npm_dir"
if ! cmp -s "$here/package-lock.json" "$npm_dir/package-lock.json" ||
  [ ! -d "$npm_dir/node_modules/playwright-core" ]; then
  cp "$here/package.json" "$here/package-lock.json" "$npm_dir/"
  (cd "$npm_dir" && npm ci --no-audit --no-fund --loglevel=error)
fi
