#!/usr/bin/env bash
# Makes the README's pictures from the headless front: docs/opening.png, the
# opening screen, and docs/page2.png, page 2 once the page change after a Right
# has finished. Run it again after editing the content.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target infoview-headless

mkdir -p docs
# The opening is over after about 4 s; a page change takes about 2 s.
build/release/front/headless/infoview-headless \
  --keys "wait:5000 Right wait:5000 Esc wait:3000 Space" \
  --shot 4500:docs/opening.png --shot 9500:docs/page2.png
echo "written: docs/opening.png docs/page2.png"
