#!/usr/bin/env python3
"""Live reload of infoview, the window front, on a virtual X display (Xvfb).

Runs infoview on a copy of the built-in pack, lets the opening finish, turns
to page 2, and reports:

  idle CPU      CPU time of the whole process while the viewer waits in its
                main loop with the pack's folders watched, in % of one core
                (goal: under 3%, the window's budget)
  save to frame from a save of page 2 (the file complete on disk) to the
                first frame of the edited pack presented, at page 2 where the
                keys led, over SAVES saves: in place, truncated then written,
                and a temporary file renamed over it, in turn (goal: under
                0.5 s). It holds the watcher's quiet moment of 100 ms, the
                compile, the restart and replay of the viewer, and the wait
                for the next retrace.

Usage: bench/sdl/reload_bench.py [BUILD_DIR] [--saves N] [--idle SECONDS]
BUILD_DIR defaults to build/release.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from window_bench import cpu_seconds  # noqa: E402
from xvfb_session import end_viewer, virtual_display, wait_for_window, xdotool  # noqa: E402

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "viewer", "content")
SOURCES = ["background.txt", "credits.txt", "font.txt", "logo.png", "pages"]


def copy_pack(folder):
    os.makedirs(folder)
    for name in SOURCES:
        source = os.path.join(CONTENT, name)
        if os.path.isdir(source):
            shutil.copytree(source, os.path.join(folder, name))
        else:
            shutil.copy(source, folder)


def save(path, text, style):
    if style == 0:  # in place
        with open(path, "r+") as file:
            file.write(text)
    elif style == 1:  # truncated, then written
        with open(path, "w") as file:
            file.write(text)
    else:  # a temporary file renamed over it
        with open(path + ".tmp", "w") as file:
            file.write(text)
        os.rename(path + ".tmp", path)


def run(infoview, saves, idle_s, folder):
    pack = os.path.join(folder, "pack")
    copy_pack(pack)
    page = os.path.join(pack, "pages", "02.txt")
    with open(page) as file:
        original = file.read()
    frames = os.path.join(folder, "frames.txt")
    saved = []
    with virtual_display() as env:
        program = subprocess.Popen([infoview, "--scale", "1", "--frame-log", frames, pack],
                                   env=env)
        window = wait_for_window(env)
        time.sleep(6)  # the opening, and a little of the main loop
        before, started = cpu_seconds(program.pid), time.monotonic()
        time.sleep(idle_s)
        idle = (cpu_seconds(program.pid) - before) / (time.monotonic() - started)
        xdotool(env, "windowfocus", window)
        xdotool(env, "key", "Right")
        time.sleep(3)
        for n in range(saves):
            # Same length each time, so that a save in place leaves no tail.
            text = original.replace("Harbour Lights", f"Harbour {n:06d}", 1)
            save(page, text, n % 3)
            saved.append(time.monotonic_ns() // 1000)
            time.sleep(1.5)
        code = end_viewer(env, window, program)
    if code != 0:
        sys.exit(f"reload_bench: infoview ended with {code}")
    with open(frames) as lines:
        shown = [int(line.split()[-1]) for line in lines if line.startswith("# edited pack shown")]
    if len(shown) != len(saved):
        sys.exit(f"reload_bench: {len(saved)} saves, but {len(shown)} edited packs shown")
    return idle, [(s - t) / 1000 for t, s in zip(saved, shown)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build", nargs="?", default="build/release")
    parser.add_argument("--saves", type=int, default=20)
    parser.add_argument("--idle", type=float, default=10.0, help="seconds of idle measured")
    args = parser.parse_args()
    infoview = os.path.join(args.build, "front", "sdl", "infoview")
    load_before = os.getloadavg()[0]
    with tempfile.TemporaryDirectory(prefix="reload-bench-") as folder:
        try:
            idle, latencies = run(infoview, args.saves, args.idle, folder)
        except RuntimeError as error:
            sys.exit(f"reload_bench: {error}")
    print(f"infoview on Xvfb with a pack; load average {load_before:.1f} before, "
          f"{os.getloadavg()[0]:.1f} after")
    print(f"idle CPU:       {idle * 100:.2f}% of one core while watching (goal < 3%)")
    print(f"save to frame:  {len(latencies)} saves, median {statistics.median(latencies):.0f} ms, "
          f"worst {max(latencies):.0f} ms, best {min(latencies):.0f} ms (goal < 500 ms)")


if __name__ == "__main__":
    main()
