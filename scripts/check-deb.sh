#!/usr/bin/env bash
# Installs the Debian package built by scripts/build-deb.sh into a throwaway
# Debian root (mmdebstrap, in a temporary folder; never into this machine)
# with apt, which brings its dependencies, and runs the installed programs
# there: --version, a headless shot, and contentc writing a new pack out as a
# DOS executable and a web page from the installed templates.
#
# usage: scripts/check-deb.sh [SUITE]    (bookworm by default)
set -euo pipefail
cd "$(dirname "$0")/.."

suite=${1:-bookworm}
if ! [[ "$suite" =~ ^[a-z]+$ ]]; then
  echo "check-deb.sh: '$suite' is not a suite name" >&2
  exit 64
fi
debs=(build/deb/infoview_*.deb)
if [ ! -f "${debs[0]}" ]; then
  echo "check-deb.sh: no package in build/deb; make it with scripts/build-deb.sh" >&2
  exit 66
fi
deb=$(realpath "${debs[0]}")
version=$(dpkg-deb -f "$deb" Version)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mmdebstrap --quiet --variant=apt \
  --customize-hook="copy-in $deb /tmp" \
  --customize-hook='chroot "$1" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/'"$(basename "$deb")"' >/dev/null' \
  --customize-hook='chroot "$1" infoview --version > "$1/tmp/version.txt"' \
  --customize-hook='chroot "$1" infoview-headless --keys "wait:500 Esc" --shot 100:/tmp/shot.png' \
  --customize-hook='chroot "$1" sh -c "contentc --new /tmp/pack && contentc /tmp/pack --exe /tmp/PACK.EXE --web /tmp/site"' \
  --customize-hook='copy-out /tmp/version.txt /tmp/shot.png '"$work" \
  "$suite" "$work/root.tar"

first=$(head -n 1 "$work/version.txt")
if [ "$first" != "infoview $version" ]; then
  echo "check-deb.sh: infoview --version in the throwaway root says '$first', not 'infoview $version'" >&2
  exit 1
fi
[ -s "$work/shot.png" ] || { echo "check-deb.sh: no shot from infoview-headless" >&2; exit 1; }
echo "installed with apt in a throwaway $suite root: $first"
