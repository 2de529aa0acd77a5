"""A virtual X display for the benches that drive a window: Xvfb on a display
number it picks itself, keys sent with xdotool, and infoview ended as a user
ends it (Esc, then a key for the credits)."""

import contextlib
import os
import subprocess
import time


def start_xvfb():
    """Starts Xvfb; returns the server process and its display name (":N")."""
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-noreset", "-nolisten", "tcp",
         "-screen", "0", "1024x768x24"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        raise RuntimeError("Xvfb did not start")
    return server, ":" + number


@contextlib.contextmanager
def virtual_display():
    """An environment whose programs open their windows on a fresh Xvfb,
    ended when the block is left."""
    server, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    try:
        yield env
    finally:
        server.terminate()
        server.wait()


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True).stdout


def wait_for_window(env, name="^infoview$"):
    """The id of the first visible window whose name matches, within 10 s."""
    for _ in range(100):
        found = xdotool(env, "search", "--onlyvisible", "--name", name).split()
        if found:
            return found[0]
        time.sleep(0.1)
    raise RuntimeError("no window named " + name + " appeared")


def end_viewer(env, window, program):
    """Esc, the fade-out, a key that ends the credits; returns the exit code."""
    xdotool(env, "windowfocus", window)
    xdotool(env, "key", "Escape")
    time.sleep(2.5)
    xdotool(env, "key", "space")
    return program.wait(timeout=30)
