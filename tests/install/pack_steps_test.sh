#!/usr/bin/env bash
# The README's pack steps as a new author takes them: scripts/install.sh into
# a temporary prefix (with a build folder of its own), then the code block of
# README.md's "Make your own pack" section, read from the README itself, run
# in a new folder with that prefix's bin first on the PATH. The window opens
# on a virtual X display (Xvfb) and is ended as a person ends it: Esc, then a
# key for the credits.
#
# usage: pack_steps_test.sh SOURCE_DIR
set -euo pipefail
source=$(cd "$1" && pwd)

work=$(mktemp -d)
xvfb_pid=
steps_pid=
cleanup() {
  [ -n "$steps_pid" ] && kill "$steps_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$source/scripts/install.sh" --prefix "$work/prefix" --build-dir "$work/build" \
  >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2
  fail "scripts/install.sh failed"
}
grep -qxF "installed infoview, infoview-headless and contentc into $work/prefix/bin" \
  "$work/install.log" || fail "scripts/install.sh did not say where it installed"
grep -q 'export PATH=' "$work/install.log" || fail "scripts/install.sh did not say how to reach the prefix"

awk '/^#+ / { section = ($0 == "## Make your own pack") }
     section && /^```sh$/ { block = 1; next }
     block && /^```$/ { exit }
     block { print }' "$source/README.md" >"$work/steps.sh"
[ -s "$work/steps.sh" ] || fail "README.md has no sh code block under \"## Make your own pack\""

Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=:$(cat "$work/display")
export DISPLAY
unset WAYLAND_DISPLAY

mkdir "$work/author"
(
  cd "$work/author"
  PATH="$work/prefix/bin:$PATH" exec bash -euo pipefail "$work/steps.sh"
) >"$work/steps.log" 2>&1 &
steps_pid=$!
# Each window the steps open is ended once it shows; the steps get 120 s.
ended=
for _ in $(seq 1200); do
  kill -0 "$steps_pid" 2>/dev/null || break
  window=$(xdotool search --onlyvisible --name '^infoview$' 2>/dev/null | head -n 1) || true
  if [ -n "$window" ] && [ "$window" != "$ended" ]; then
    xdotool windowfocus "$window" key Escape
    sleep 2.5
    xdotool key space
    ended=$window
  fi
  sleep 0.1
done
status=0
if kill -0 "$steps_pid" 2>/dev/null; then
  status=124
else
  wait "$steps_pid" || status=$?
fi
steps_pid=
if [ "$status" -ne 0 ]; then
  cat "$work/steps.log" >&2
  fail "the README's pack steps ended with $status:
$(cat "$work/steps.sh")"
fi
for output in mypack/pages/01.txt MYPACK.EXE site/index.html; do
  [ -s "$work/author/$output" ] || fail "the pack steps wrote no $output"
done
echo "the README's pack steps ran after scripts/install.sh"
