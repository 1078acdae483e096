#!/usr/bin/env python3
"""Resident memory of the program after repeated pedigree loads, as a person loads them: on an X
virtual frame buffer, xdotool chooses File > Get pedigree..., a stored pedigree and OK, again
and again, and VmRSS is read from /proc/PID/status after the first load and after the last.

    bench/load_memory.py --display :16 --loads 200 OLD/tovalin NEW/tovalin
"""
import argparse
import os
import subprocess
import sys
import time

from drag_cpu_share import START, on_screen, xdo

ENTRIES = [(50, 164), (50, 181), (50, 194)]  # the three stored pedigrees in the chooser
CHOOSER = "Choose pedigree"


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def load(display, entry):
    """File > Get pedigree..., then the entry and OK in the chooser; the chooser must show."""
    for *point, pause in [(17, 8, 0.25), (56, 53, 0.45), (*entry, CHOOSER, 0.15),
                          (360, 174, CHOOSER, 0.45)]:
        xdo(display, "mousemove", *on_screen(display, *point), "click", 1)
        time.sleep(pause)


def one_binary(binary, display, loads):
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Welcome"],
                       env=env, stdout=subprocess.DEVNULL, timeout=30, check=False)
        time.sleep(0.5)
        for step in START[1:]:
            xdo(display, "mousemove", *on_screen(display, *step[1:]), "click", 1)
            time.sleep(0.8)
        load(display, ENTRIES[0])
        first = resident_kib(program.pid)
        for k in range(1, loads):
            load(display, ENTRIES[k % len(ENTRIES)])
        last = resident_kib(program.pid)
        return first, last
    finally:
        program.kill()
        program.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--display", default=":16")
    parser.add_argument("--loads", type=int, default=200)
    parser.add_argument("binaries", nargs="+")
    args = parser.parse_args()
    server = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    if server.poll() is not None:
        sys.exit(f"Xvfb could not start on {args.display}: is the display in use?")
    try:
        for binary in args.binaries:
            first, last = one_binary(binary, args.display, args.loads)
            print(f"{binary}: VmRSS after the first load {first} KiB, after {args.loads} loads "
                  f"{last} KiB, ratio {last / first:.3f}", flush=True)
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
