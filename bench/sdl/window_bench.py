#!/usr/bin/env python3
"""Timing of infoview, the window front, on a virtual X display (Xvfb).

Runs infoview once with its trace and frame log, leaves it idle in the main
loop for a while, then ends it with Esc (and a key for the credits), and
reports:

  idle CPU      CPU time of the whole process while the viewer waits in its
                main loop, in % of one core (goal: under 3%)
  delays        how much later than asked each millisecond delay returned,
                from the trace: the next operation's time minus the delay's
                time minus its length (goal: median under 0.5 ms, worst
                under 2 ms)
  opening       the 192 waits of 20 ms of the opening's three fades, summed,
                against their 3.84 s; and the whole opening from the first
                palette write to the end of its last wait, drawing and
                (traced) palette writes included (goal: within 1%)
  fade-outs     the frames the window presented during each fade to black,
                against the palette states the viewer wrote: a step never
                presented is dropped, one presented twice doubled (goal:
                none). Steps that stood for two virtual frames because the
                viewer's own thread was late (the retrace after them came
                before the next step) or that a retrace caught half-written
                are counted apart: that is the scheduler, not the window.
  host          the same kind of wait outside infoview, at the same time:
                while infoview idles, this script sleeps until 0.2 ms before
                the end of 20 ms, then spins, over and over, and reports how
                late it came back. It is the floor for the delays' worst case
                on this machine: a virtual machine whose host takes its CPU
                away now and then shows it here as well.

Usage: bench/sdl/window_bench.py [BUILD_DIR] [--idle SECONDS]
BUILD_DIR defaults to build/release. The machine's load average is printed
with the figures: on a busy machine the scheduler's delays show in the
worst cases.
"""

import argparse
import ctypes
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xvfb_session import end_viewer, virtual_display, wait_for_window  # noqa: E402

OPENING_WAITS = 192  # three fades of 64 steps of 20 ms
OPENING_MS = OPENING_WAITS * 20


def host_lateness(waits, wait_s=0.020, spin_s=0.0002):
    """How late a sleep-then-spin wait of this process returns, in us, sorted."""
    try:
        ctypes.CDLL(None).prctl(29, 1, 0, 0, 0)  # PR_SET_TIMERSLACK: 1 ns, as infoview
    except (OSError, AttributeError):
        pass
    late = []
    for _ in range(waits):
        end = time.monotonic() + wait_s
        time.sleep(max(0.0, end - spin_s - time.monotonic()))
        while time.monotonic() < end:
            pass
        late.append((time.monotonic() - end) * 1e6)
    return sorted(late)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def run(infoview, idle_s, folder):
    trace, frames = os.path.join(folder, "trace.jsonl"), os.path.join(folder, "frames.txt")
    with virtual_display() as env:
        program = subprocess.Popen([infoview, "--scale", "1", "--trace", trace,
                                    "--frame-log", frames], env=env)
        window = wait_for_window(env)
        time.sleep(6)  # the opening, and a little of the main loop
        before, started = cpu_seconds(program.pid), time.monotonic()
        host = host_lateness(round(idle_s / 0.020))
        idle = (cpu_seconds(program.pid) - before) / (time.monotonic() - started)
        code = end_viewer(env, window, program)
    if code != 0:
        sys.exit(f"window_bench: infoview ended with {code}")
    with open(trace) as lines:
        events = [json.loads(line) for line in lines]
    with open(frames) as lines:
        header = lines.readline().strip("# \n")
        rows = lines.read().splitlines()
    presented = [tuple(map(int, row.split())) for row in rows if not row.startswith("#")]
    dropped = int(rows[-1].split()[-1]) if rows and rows[-1].startswith("# dropped") else 0
    return idle, host, events, header, presented, dropped


def delay_errors(events):
    return [(following["t"] - delay["t"] - delay["ms"] * 1000, delay)
            for delay, following in zip(events, events[1:]) if delay["op"] == "delay"]


def opening(events, errors):
    """The opening's waits summed, the number and sum of those late by more
    than 1 ms (the scheduler's), and the whole opening."""
    mode_set = next(i for i, e in enumerate(events) if e["op"] == "int10" and e.get("ax") == 0x4F02)
    first_write = next(e["t"] for e in events[mode_set:] if e["op"] == "out" and e["port"] == 968)
    waits = [(error, delay) for error, delay in errors if delay["ms"] == 20][:OPENING_WAITS]
    waited_us = sum(20000 + error for error, _ in waits)
    hit = [error for error, _ in waits if error > 1000]
    last = waits[-1][1]
    end = events[events.index(last) + 1]["t"]
    return waited_us, len(hit), sum(hit), end - first_write


def fade_outs(events):
    """Each fade to black: the palette it starts from and its 64 bursts, each
    as the times of its first and last palette write."""
    fades, i = [], 0
    while i < len(events):
        e = events[i]
        # ReadDac: 3C7h := 0, then 768 reads of 3C9h.
        if e["op"] == "out" and e["port"] == 967 and e["value"] == 0:
            start = [x["value"] for x in events[i + 1:i + 769] if x["op"] == "in"]
            bursts, j = [], i + 769
            while len(bursts) < 64 and j < len(events):
                x = events[j]
                if x["op"] == "out" and x["port"] == 968:
                    bursts.append((x["t"], events[min(j + 768, len(events) - 1)]["t"]))
                    j += 769
                elif x["op"] in ("in", "cli", "sti"):
                    j += 1
                else:
                    break
            if len(bursts) == 64:
                fades.append((start, bursts))
            i = j
        else:
            i += 1
    return fades


def check_fade(start, bursts, presented):
    """Each burst that changes the palette shows from the next retrace on."""
    changing = max(start)  # step k changes the palette while k <= the largest component
    window = [f for f in presented
              if bursts[0][0] < f[1] <= bursts[changing - 1][0] + 20000]
    retraces = [f[0] for f in window]
    doubled = len(retraces) - len(set(retraces))
    # A retrace in the middle of a burst shows half a step: the viewer's thread
    # was held up while writing the palette (the scheduler's doing).
    split = len({f[0] for f in window if any(a < f[1] <= b for a, b in bursts)})
    dropped = changing - (len(set(retraces)) - split)
    held = sum(b - a - 1 for a, b in zip(retraces, retraces[1:]) if b > a + 1)
    return changing, len(window), dropped, doubled, held, split


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build", nargs="?", default="build/release")
    parser.add_argument("--idle", type=float, default=10.0, help="seconds of idle measured")
    args = parser.parse_args()
    infoview = os.path.join(args.build, "front", "sdl", "infoview")
    load_before = os.getloadavg()[0]
    with tempfile.TemporaryDirectory(prefix="window-bench-") as folder:
        try:
            idle, host, events, presenter, presented, queue_dropped = run(infoview, args.idle,
                                                                          folder)
        except RuntimeError as error:
            sys.exit(f"window_bench: {error}")
    errors = delay_errors(events)
    late = sorted(error for error, _ in errors)
    waited_us, hit, hit_us, opening_us = opening(events, errors)

    print(f"infoview on Xvfb, {presenter}; load average {load_before:.1f} before, "
          f"{os.getloadavg()[0]:.1f} after")
    print(f"frames:     {len(presented)} presented, {queue_dropped} dropped by a full queue")
    print(f"idle CPU:   {idle * 100:.2f}% of one core (goal < 3%)")
    print(f"delays:     {len(late)}, late by median {statistics.median(late) / 1000:.3f} ms, "
          f"99th percentile {late[len(late) * 99 // 100] / 1000:.3f} ms, "
          f"worst {late[-1] / 1000:.3f} ms; {sum(1 for x in late if x <= 250)} within 0.25 ms, "
          f"{sum(1 for x in late if x > 1000)} late by more than 1 ms "
          f"(goal median < 0.5 ms, worst < 2 ms)")
    print(f"opening:    waits {waited_us / 1e6:.4f} s for {OPENING_MS / 1000:.2f} s "
          f"({(waited_us / 1000 / OPENING_MS - 1) * 100:+.2f}%); whole opening "
          f"{opening_us / 1e6:.4f} s ({(opening_us / 1000 / OPENING_MS - 1) * 100:+.2f}%) "
          f"(goal within 1%); {hit} waits late by more than 1 ms make "
          f"{hit_us / 1000:.1f} ms of it, the other {OPENING_WAITS - hit} add "
          f"{(waited_us - OPENING_MS * 1000 - hit_us) / 1000:.1f} ms")
    print(f"host:       {len(host)} sleep-then-spin waits of 20 ms beside the idle infoview, late by "
          f"median {statistics.median(host) / 1000:.3f} ms, worst {host[-1] / 1000:.3f} ms; "
          f"{sum(1 for x in host if x > 1000)} late by more than 1 ms")
    for n, (start, bursts) in enumerate(fade_outs(events), 1):
        changing, shown, dropped, doubled, held, split = check_fade(start, bursts, presented)
        print(f"fade-out {n}: {changing} palette steps, {shown} frames presented, "
              f"{dropped} dropped, {doubled} doubled (goal none); by a late viewer "
              f"thread {held} held a frame longer, {split} shown half-written")


if __name__ == "__main__":
    main()
