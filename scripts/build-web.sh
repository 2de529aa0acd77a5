#!/usr/bin/env bash
# Builds the web page into build/release/front/web/page. With "serve [PORT]"
# it then serves the page on http://127.0.0.1:PORT/ (8000 by default) until
# Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: scripts/build-web.sh [serve [PORT]]"
serve=false
port=8000
case "${1:-}" in
  "") ;;
  serve)
    serve=true
    port=${2:-8000}
    if ! [[ "$port" =~ ^[0-9]+$ ]] || ((10#$port < 1 || 10#$port > 65535)); then
      echo "build-web.sh: the port must be a number from 1 to 65535, not '$port'" >&2
      exit 64
    fi
    ;;
  *)
    echo "$usage" >&2
    exit 64
    ;;
esac

scripts/install-deps.sh
cmake --preset release -DINFOVIEW_WEB=ON >/dev/null
cmake --build --preset release --target infoview_web
page=build/release/front/web/page
echo "the page: $page/index.html"
if $serve; then
  echo "serving it on http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page"
fi
