#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the release build, then
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, then
# the Debian package: built, checked with lintian and installed into a
# throwaway Debian root (Debian's mirrors must be reachable). --no-deb leaves
# the package out (several minutes less).
set -euo pipefail
cd "$(dirname "$0")/.."

deb=true
case "${1:-}" in
  "") ;;
  --no-deb) deb=false ;;
  *)
    echo "usage: scripts/test.sh [--no-deb]" >&2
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
