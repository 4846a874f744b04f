#!/usr/bin/env python3
"""Wall milliseconds from starting a Wayland client until the compositor
receives its first frame: the first wl_surface.commit after a buffer was
attached, as the client's WAYLAND_DEBUG log shows it. libwayland stamps each
logged request with the wall clock's microseconds, kept in 32 bits, shown
as milliseconds.

Usage: first_frame.py PROGRAM [ARGS...]   (WAYLAND_DISPLAY set)"""
import os
import re
import subprocess
import sys
import time

WRAP_US = 2**32
STAMP = re.compile(r"^\[\s*(\d+)\.(\d+)\]")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    env = dict(os.environ, WAYLAND_DEBUG="client", QT_QPA_PLATFORM="wayland")
    started_ms = (time.clock_gettime_ns(time.CLOCK_REALTIME) // 1000 % WRAP_US) / 1000.0
    child = subprocess.Popen(sys.argv[1:], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                             text=True, errors="replace")
    attached = False
    try:
        for line in child.stderr:
            if ".attach(wl_buffer@" in line:
                attached = True
            elif attached and ".commit()" in line and "wl_surface@" in line:
                stamp = STAMP.match(line)
                if stamp:
                    frame_ms = int(stamp.group(1)) + int(stamp.group(2)) / 1000.0
                    print(f"{(frame_ms - started_ms) % (WRAP_US / 1000):.1f}")
                    return
        sys.exit("no frame")
    finally:
        child.kill()
        child.wait()


if __name__ == "__main__":
    main()
