#!/usr/bin/env bash
# Measures what a new user waits for: the time from scripts/run.sh in a fresh
# clone of this repository (fresh build folder, no compiler cache) to the
# viewer's first window, on a virtual X display. The packages of
# scripts/deps/run.txt must be installed already (run.sh's apt step is then a
# no-op); their own install time is measured apart (see docs/building.md).
#
# usage: bench/run/first_window.sh
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)

for tool in Xvfb xdotool git; do
  command -v "$tool" >/dev/null || { echo "first_window.sh: needs $tool" >&2; exit 69; }
done

work=$(mktemp -d)
xvfb_pid=
run_pid=
cleanup() {
  [ -n "$run_pid" ] && kill "$run_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

git clone -q "$repo" "$work/clone"
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
while [ ! -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$work/display")

start=$(date +%s.%N)
(
  cd "$work/clone"
  exec env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER scripts/run.sh
) >"$work/run.log" 2>&1 &
run_pid=$!
until xdotool search --name '^infoview$' >/dev/null 2>&1; do
  if ! kill -0 "$run_pid" 2>/dev/null; then
    echo "first_window.sh: run.sh ended without a window:" >&2
    cat "$work/run.log" >&2
    exit 1
  fi
  sleep 0.05
done
end=$(date +%s.%N)
echo "first window after $(awk "BEGIN { printf \"%.1f\", $end - $start }") s (load average $(cut -d' ' -f1-3 /proc/loadavg))"
