#!/usr/bin/env python3
"""INFOVIEW.EXE in DOSBox against the wall clock, per emulated CPU speed.

For each DOSBox cycles setting, runs DOSBox on a virtual X display (Xvfb)
RUNS times. Each run: TICKMARK.EXE, a key that starts INFOVIEW.EXE, Right,
Left, Esc, a key for the credits, TICKMARK.EXE again. This script reads
DOSBox's window with XGetImage as fast as it can (every few milliseconds)
and keeps, with the wall-clock time of each read, a hash of the picture;
keys are sent with XTest and timed as they go out. It reports:

  opening      from the key that starts the program to the last visible
               change of the opening, against the 3.84 s of waits of its
               three fades (192 x 20 ms)
  page change  from the arrow key to the last visible change of the page
               change, against its nominal 2.025 s of waits (22 cross-fade
               steps of 50 ms, then the wipe: 20 ms for each of about 46
               passes); Right and Left each count as one
  clock        DOSBox's emulated time against the wall clock: TICKMARK.EXE
               writes a line at each tick of the BIOS clock (54.925 ms of
               emulated time), before and after the viewer; wall seconds per
               emulated second. Above 1, the host did not keep up with that
               many cycles and every figure of the run stretches with it.

The current page's index entry pulses all the time, so its cells (those
whose attribute is its palette entry) are left out of the pictures compared;
a change is "visible" when the rest of the picture changes. A change is timed
at the middle between the read that first shows it and the read before.

Usage: bench/dos/dos_bench.py [BUILD_DIR] [--cycles 3000,12000,max] [--runs 5]
BUILD_DIR defaults to build/release. The load average is printed with the
figures: a busy machine makes DOSBox fall behind (see the clock figure).
"""

import argparse
import ctypes
import ctypes.util
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xvfb_session import start_xvfb  # noqa: E402

OPENING_S = 3.84
PAGE_CHANGE_S = 2.025
TICK_S = 65536 / 1193182
SETTLED_S = 1.5  # no change for this long: the step is over


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong),
                ("blue_mask", ctypes.c_ulong), ("obdata", ctypes.c_void_p),
                ("create_image", ctypes.c_void_p),
                ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p))]


class Display:
    """The few Xlib and XTest calls this needs."""

    def __init__(self, name):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + \
            [ctypes.c_void_p] * 7
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        # A window that goes away or resizes between two calls is no reason to exit.
        self.handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(
            lambda d, e: 0)
        self.x.XSetErrorHandler(self.handler)
        self.display = self.x.XOpenDisplay(name.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + name)

    def grab(self, window):
        """(width, height, 32-bit pixels) of the window, or None."""
        root = ctypes.c_ulong()
        x, y, w, h, border, depth = (ctypes.c_int(), ctypes.c_int(), ctypes.c_uint(),
                                     ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint())
        if not self.x.XGetGeometry(self.display, window, ctypes.byref(root), ctypes.byref(x),
                                   ctypes.byref(y), ctypes.byref(w), ctypes.byref(h),
                                   ctypes.byref(border), ctypes.byref(depth)):
            return None
        image = self.x.XGetImage(self.display, window, 0, 0, w.value, h.value, 0xFFFFFFFF, 2)
        if not image:
            return None
        i = image.contents
        pixels = ctypes.string_at(i.data, i.bytes_per_line * i.height)
        result = (i.width, i.height, i.bytes_per_line, pixels)
        i.destroy_image(ctypes.cast(image, ctypes.c_void_p))
        return result

    def key(self, name):
        """Presses and releases a key; the wall-clock time it went out."""
        code = self.x.XKeysymToKeycode(self.display, self.x.XStringToKeysym(name.encode()))
        self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.x.XFlush(self.display)
        sent = time.monotonic()
        time.sleep(0.05)
        self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x.XFlush(self.display)
        return sent


def pulse_cells(background, colours):
    """(x, y, width) runs of the 8x16 cells whose attribute is in colours."""
    runs = []
    for cell in range(len(background) // 2):
        if background[2 * cell + 1] in colours:
            column, row = cell % 80, cell // 80
            runs += [(8 * column, 16 * row + line, 8) for line in range(16)]
    return runs


def masked_hash(grab, runs):
    width, height, stride, pixels = grab
    if (width, height) != (640, 480):
        return zlib.crc32(pixels)
    picture = bytearray(pixels)
    for x, y, length in runs:
        start = y * stride + 4 * x
        picture[start:start + 4 * length] = bytes(4 * length)
    return zlib.crc32(picture)


class Recorder:
    """Reads the window over and over; keeps (time, hash) of each read."""

    def __init__(self, display, window):
        self.display = display
        self.window = window
        self.runs = []
        self.reads = []  # (time, hash, black)
        self.previous_end = None

    def read(self):
        grab = self.display.grab(self.window)
        end = time.monotonic()
        if grab is None:
            return None
        start = self.previous_end if self.previous_end is not None else end
        self.previous_end = end
        black = grab[3].count(0) == len(grab[3]) if (grab[0], grab[1]) == (640, 480) else False
        entry = ((start + end) / 2, masked_hash(grab, self.runs), black)
        self.reads.append(entry)
        return entry

    def until_settled(self, since, limit_s, ignore_black=True):
        """Reads until the picture has not changed for SETTLED_S (black pictures
        do not count as settled); returns the time of its last change, or None."""
        last_change, last_hash = None, None
        deadline = time.monotonic() + limit_s
        while time.monotonic() < deadline:
            entry = self.read()
            if entry is None:
                continue
            t, h, black = entry
            if t < since:
                continue
            if h != last_hash:
                last_change, last_hash = t, h
            elif (not black or not ignore_black) and t - last_change >= SETTLED_S:
                return last_change
        return None

    def tick_lines(self, limit_s):
        """Wall seconds per emulated second from TICKMARK.EXE's 91 lines: reads
        until the picture has been still for 0.8 s after at least 81 changes
        (or the window is gone), and times the last 81 changes, 80 ticks."""
        times, last_hash = [], None
        deadline = time.monotonic() + limit_s
        while time.monotonic() < deadline:
            entry = self.read()
            if entry is None:
                if len(times) >= 81:
                    break
                continue
            if last_hash is not None and entry[1] != last_hash:
                times.append(entry[0])
            last_hash = entry[1]
            if len(times) >= 81 and entry[0] - times[-1] > 0.8:
                break
        # DOSBox puts a new picture into its window in several pieces, and a
        # read between two of them sees a change that lasts a millisecond:
        # only a picture that stays 10 ms counts.
        lines = [t for t, after in zip(times, times[1:] + [float("inf")]) if after - t > 0.01]
        if len(lines) < 81:
            return None
        return (lines[-1] - lines[-81]) / (80 * TICK_S)


def dosbox_config(cycles, drive):
    cpu = "cycles=max" if cycles == "max" else "cycles=fixed " + cycles
    return ("[sdl]\nfullscreen=false\noutput=surface\nautolock=false\n"
            "[dosbox]\nmachine=svga_s3\nmemsize=16\n"
            "[render]\nframeskip=0\naspect=false\nscaler=none\n"
            "[cpu]\ncore=normal\n" + cpu + "\n"
            "[mixer]\nnosound=true\n[speaker]\npcspeaker=false\ntandy=off\n"
            "[sblaster]\nsbtype=none\n[gus]\ngus=false\n[midi]\nmpu401=none\n"
            "[autoexec]\nmount c \"" + drive + "\"\nc:\nRUN.BAT\n")


def one_run(display, display_name, build, cycles, folder, background):
    drive = os.path.join(folder, "c")
    os.makedirs(drive)
    shutil.copy(os.path.join(build, "dos", "INFOVIEW.EXE"), drive)
    shutil.copy(os.path.join(build, "bench", "dos", "TICKMARK.EXE"), drive)
    with open(os.path.join(drive, "RUN.BAT"), "w", newline="\r\n") as batch:
        batch.write("@ECHO OFF\nTICKMARK\nPAUSE >NUL\nINFOVIEW\nTICKMARK\nEXIT\n")
    config = os.path.join(folder, "dosbox.conf")
    with open(config, "w") as out:
        out.write(dosbox_config(cycles, drive))
    env = dict(os.environ, DISPLAY=display_name)
    with open(os.path.join(folder, "dosbox.log"), "w") as log:
        dosbox = subprocess.Popen(["dosbox", "-conf", config], env=env, stdout=log, stderr=log)
    try:
        window = subprocess.run(
            ["timeout", "20", "xdotool", "search", "--sync", "--limit", "1", "--name", "DOSBox"],
            env=env, capture_output=True, text=True).stdout.strip()
        if not window:
            raise RuntimeError("no DOSBox window; see " + folder)
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env)
        recorder = Recorder(display, int(window))
        result = {}

        result["clock before"] = recorder.tick_lines(30)
        recorder.runs = pulse_cells(background, {200, 201})
        start = display.key("space")
        end = recorder.until_settled(start, 60)
        result["opening"] = None if end is None else end - start
        recorder.runs = pulse_cells(background, {202, 203})
        key = display.key("Right")
        end = recorder.until_settled(key, 60)
        result["right"] = None if end is None else end - key
        recorder.runs = pulse_cells(background, {200, 201})
        key = display.key("Left")
        end = recorder.until_settled(key, 60)
        result["left"] = None if end is None else end - key
        recorder.runs = []
        display.key("Escape")
        recorder.until_settled(time.monotonic(), 30, ignore_black=False)
        display.key("space")
        result["clock after"] = recorder.tick_lines(30)
        dosbox.wait(timeout=30)
        return result
    finally:
        if dosbox.poll() is None:
            dosbox.kill()
            dosbox.wait()


def ratio_text(values, nominal):
    values = [v for v in values if v is not None]
    if not values:
        return "no figure"
    ratios = [v / nominal for v in values]
    return "%.2f-%.2f s = %.3f-%.3fx (median %.3fx)" % (
        min(values), max(values), min(ratios), max(ratios), statistics.median(ratios))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build/release")
    parser.add_argument("--cycles", default="3000,12000,max")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    for needed in ("dosbox", "Xvfb", "xdotool"):
        if shutil.which(needed) is None:
            sys.exit("dos_bench: %s is not installed" % needed)
    with open(os.path.join(args.build, "content", "background.bin"), "rb") as table:
        background = table.read()

    server, display_name = start_xvfb()
    try:
        display = Display(display_name)
        print("load average before: %.2f %.2f %.2f" % os.getloadavg())
        with tempfile.TemporaryDirectory(prefix="dos-bench-") as scratch:
            for cycles in args.cycles.split(","):
                results = []
                for run in range(args.runs):
                    folder = os.path.join(scratch, "%s-%d" % (cycles, run))
                    r = one_run(display, display_name, args.build, cycles, folder, background)
                    results.append(r)
                    print("  cycles %s run %d: opening %s, Right %s, Left %s, clock %s / %s" % (
                        cycles, run + 1,
                        *("%.3f s" % r[k] if r[k] is not None else "-"
                          for k in ("opening", "right", "left")),
                        *("%.3f" % r[k] if r[k] is not None else "-"
                          for k in ("clock before", "clock after"))), flush=True)
                clocks = [r[k] for r in results for k in ("clock before", "clock after")
                          if r[k] is not None]
                print("cycles %s: opening %s; page change %s; clock %s" % (
                    cycles, ratio_text([r["opening"] for r in results], OPENING_S),
                    ratio_text([r[k] for r in results for k in ("right", "left")],
                               PAGE_CHANGE_S),
                    "%.3f-%.3f wall s per emulated s" % (min(clocks), max(clocks))
                    if clocks else "no figure"), flush=True)
        print("load average after: %.2f %.2f %.2f" % os.getloadavg())
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
