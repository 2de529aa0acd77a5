#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves that tree elsewhere, and
# runs it from there: every program, contentc writing a pack with the
# installed templates, and nothing in the tree that names the build or the
# sources. Checks the menu entry and the AppStream metadata where their
# validators are installed.
#
# usage: installed_tree_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1
source=$2
version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$work/staged/usr" >/dev/null
mv "$work/staged" "$work/moved"
prefix=$work/moved/usr
bin=$prefix/bin

for program in infoview infoview-headless contentc; do
  if [ ! -x "$bin/$program" ]; then
    fail "$program is not installed"
    continue
  fi
  first=$("$bin/$program" --version | head -n 1) || fail "$program --version failed"
  [ "$first" = "$program $version" ] || fail "$program --version says '$first'"
  "$bin/$program" --help >/dev/null || fail "$program --help failed"
  if command -v help2man >/dev/null; then
    [ -s "$prefix/share/man/man1/$program.1" ] || fail "no manual page for $program"
  fi
done

status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$bin/infoview" 2>/dev/null || status=$?
[ "$status" -eq 69 ] || fail "infoview without a display ended with $status, not 69"

"$bin/infoview-headless" --keys "wait:1000 Esc wait:500 Space" --shot 500:"$work/shot.png" ||
  fail "infoview-headless did not run"
[ -s "$work/shot.png" ] || fail "infoview-headless wrote no shot"

"$bin/contentc" --check "$source/viewer/content" || fail "contentc --check failed"
if [ -f "$prefix/share/infoview/INFOVIEW.EXE" ]; then
  "$bin/contentc" "$source/viewer/content" --exe "$work/PACK.EXE" ||
    fail "contentc --exe failed with the installed template"
fi
if [ -f "$prefix/share/infoview/page-template.html" ]; then
  "$bin/contentc" "$source/viewer/content" --web "$work/site" ||
    fail "contentc --web failed with the installed template"
fi

for path in "$(cd "$build" && pwd -P)" "$(cd "$source" && pwd -P)"; do
  if grep -rlF "$path" "$work/moved" >"$work/named"; then
    fail "the installed tree names $path: $(tr '\n' ' ' <"$work/named")"
  fi
done

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix"/share/applications/*.desktop || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml >/dev/null ||
    fail "appstreamcli validate"
fi
for size in 16 32 48 64 128 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/org.infoview.infoview.png" ] ||
    fail "no ${size}x${size} icon"
done

[ "$failures" -eq 0 ] || exit 1
echo "installed tree: every check passed"
