#!/usr/bin/env bash
# Builds the Debian package from the committed and working-tree files git
# knows (a copy in a temporary folder, so the work tree stays clean) and
# checks it with lintian. The .deb and lintian's report land in build/deb.
#
# usage: scripts/build-deb.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/infoview"
git ls-files -z --cached --others --exclude-standard |
  (cd "$root" && xargs -0 cp --parents -t "$work/infoview")

(cd "$work/infoview" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1 || {
  tail -n 60 "$work/build.log" >&2
  echo "build-deb.sh: dpkg-buildpackage failed" >&2
  exit 1
}
mkdir -p build/deb
rm -f build/deb/*.deb
cp "$work"/*.deb build/deb/
deb=$(ls build/deb/infoview_*.deb)
lintian --info "$deb" | tee build/deb/lintian.txt
if grep -q '^E: ' build/deb/lintian.txt; then
  echo "build-deb.sh: lintian reports errors" >&2
  exit 1
fi
echo "the package: $deb"
