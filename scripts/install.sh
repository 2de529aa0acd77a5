#!/usr/bin/env bash
# Builds infoview, infoview-headless and contentc with the templates that
# contentc --exe and --web fill (the DOS executable and the web page), and
# installs them with their manual pages, menu entry and icons (cmake
# --install) into ~/.local or the prefix given; says where, and how to put
# that on the PATH when it is not there. Installs the Debian packages it needs
# first: the window's (scripts/deps/run.txt), help2man (manual.txt) and, for
# the templates, the real-mode g++ and emscripten (templates.txt). It builds
# in build/run, beside scripts/run.sh, so that what run.sh built is not built
# again.
set -euo pipefail

usage() {
  cat <<'USAGE'
usage: scripts/install.sh [--prefix DIR] [--no-templates] [--build-dir DIR]
  --prefix DIR      install below DIR: DIR/bin, DIR/share (default ~/.local)
  --no-templates    leave out the DOS executable and the web page template and
                    their toolchains: enough to check and preview packs, not
                    to write them out with contentc --exe or --web
  --build-dir DIR   build in DIR (default build/run)
USAGE
}

refuse() {
  echo "install.sh: $1" >&2
  usage >&2
  exit 64
}

prefix=${HOME:+$HOME/.local}
build=
templates=true
while [ $# -gt 0 ]; do
  case "$1" in
    --prefix | --build-dir)
      if [ $# -lt 2 ] || [ -z "$2" ]; then refuse "$1 needs a folder"; fi
      if [ "$1" = --prefix ]; then prefix=$2; else build=$2; fi
      shift 2
      ;;
    --no-templates)
      templates=false
      shift
      ;;
    -h | --help)
      usage
      exit 0
      ;;
    *) refuse "unknown argument '$1'" ;;
  esac
done
[ -n "$prefix" ] || refuse "HOME is not set: give --prefix"
# Folders given relative to where the command was typed.
prefix=$(realpath -m -- "$prefix")
[ -z "$build" ] || build=$(realpath -m -- "$build")

cd "$(dirname "$0")/.."
build=${build:-$PWD/build/run}

lists=(run manual)
switch=ON
if $templates; then
  lists+=(templates)
else
  switch=OFF
fi
scripts/install-deps.sh "${lists[@]}"
scripts/configure-run.sh "$build" -DINFOVIEW_DOS=$switch -DINFOVIEW_WEB=$switch
cmake --build "$build" --parallel "$(nproc)"
cmake --install "$build" --prefix "$prefix" >/dev/null

echo "installed infoview, infoview-headless and contentc into $prefix/bin"
if $templates; then
  echo "  and the templates contentc --exe and --web fill into $prefix/share/infoview"
else
  echo "  without the templates: contentc --exe and --web need them (run again without --no-templates)"
fi
on_path=false
IFS=: read -r -a folders <<<"$PATH"
for folder in "${folders[@]}"; do
  if [ -n "$folder" ] && [ "$(realpath -m -- "$folder")" = "$prefix/bin" ]; then
    on_path=true
  fi
done
if ! $on_path; then
  echo "$prefix/bin is not on your PATH; for this shell:"
  printf '  export PATH=%q:"$PATH"\n' "$prefix/bin"
  echo "and the same line in ~/.profile for every login (Debian's ~/.profile adds ~/.local/bin by itself once it exists, from the next login on)"
fi
