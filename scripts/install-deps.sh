#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/deps/*.txt (one per line, '#'
# starts a comment): the lists named as arguments (e.g. "run" for
# scripts/deps/run.txt), or all of them. Skips apt-get when every package is
# already there.
set -euo pipefail
cd "$(dirname "$0")/.."

lists=()
if [ $# -eq 0 ]; then
  lists=(scripts/deps/*.txt)
fi
for name in "$@"; do
  if ! [[ "$name" =~ ^[a-z0-9-]+$ ]] || [ ! -f "scripts/deps/$name.txt" ]; then
    echo "install-deps.sh: no package list '$name' in scripts/deps" >&2
    exit 64
  fi
  lists+=("scripts/deps/$name.txt")
done

packages=$(sed -e 's/#.*//' "${lists[@]}" | tr -s ' \n' '\n' | sed '/^$/d' | sort -u)
missing=()
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
