#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the release build, then
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer. With
# --deb it then also builds the Debian package, checks it with lintian and
# installs it into a throwaway Debian root (several minutes more, and
# Debian's mirrors must be reachable).
set -euo pipefail
cd "$(dirname "$0")/.."

deb=false
case "${1:-}" in
  "") ;;
  --deb) deb=true ;;
  *)
    echo "usage: scripts/test.sh [--deb]" >&2
    exit 64
    ;;
esac

scripts/install-deps.sh
for preset in release asan; do
  echo "=== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
if $deb; then
  echo "=== Debian package"
  scripts/build-deb.sh
  scripts/check-deb.sh
fi
