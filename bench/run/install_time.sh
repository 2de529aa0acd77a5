#!/usr/bin/env bash
# Measures scripts/install.sh as an author meets it after scripts/run.sh: a
# fresh clone of this repository, run.sh there on a virtual X display (its
# window ended with Esc and a key), then install.sh timed into a temporary
# prefix (the same build folder, no compiler cache). The Debian packages must
# be installed already (the apt steps are then no-ops); their install time is
# measured apart (see the README).
#
# usage: bench/run/install_time.sh [--no-templates]
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)

for tool in Xvfb xdotool git; do
  command -v "$tool" >/dev/null || { echo "install_time.sh: needs $tool" >&2; exit 69; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

git clone -q "$repo" "$work/clone"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
while [ ! -s "$work/display" ]; do sleep 0.05; done
DISPLAY=:$(cat "$work/display")
export DISPLAY
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER

cd "$work/clone"
scripts/run.sh >"$work/run.log" 2>&1 &
run_pid=$!
until window=$(xdotool search --onlyvisible --name '^infoview$' 2>/dev/null | head -n 1) && [ -n "$window" ]; do
  kill -0 "$run_pid" 2>/dev/null || { cat "$work/run.log" >&2; exit 1; }
  sleep 0.1
done
xdotool windowfocus "$window" key Escape
sleep 2.5
xdotool key space
wait "$run_pid"

start=$(date +%s.%N)
times_before=$(cut -d' ' -f14-17 /proc/$$/stat)
scripts/install.sh --prefix "$work/prefix" "$@" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; exit 1; }
end=$(date +%s.%N)
# CPU of the finished children (cutime + cstime, in clock ticks).
read -r _ _ cutime cstime <<<"$(cut -d' ' -f14-17 /proc/$$/stat)"
read -r _ _ cutime0 cstime0 <<<"$times_before"
cpu=$(((cutime + cstime - cutime0 - cstime0) / $(getconf CLK_TCK)))
echo "scripts/install.sh $* after run.sh: $(awk "BEGIN { printf \"%.0f\", $end - $start }") s, about $cpu s of CPU (load average $(cut -d' ' -f1-3 /proc/loadavg))"
