#!/usr/bin/env python3
"""Share of one core that the program uses while a person drags: the program runs on an X
virtual frame buffer, xdotool presses the button, moves the pointer every 16 ms for ten
seconds and releases, and the process's CPU time (utime + stime of all its threads, from
/proc/PID/stat) is read before and after. Several builds are run alternately (A B A B ...),
so that each run of one has a run of the other beside it on a busy machine.

    bench/drag_cpu_share.py --display :16 --runs 5 --scenario move OLD/tovalin NEW/tovalin

Scenarios: move (editor, its first tool Adjust, bottom individual of the sib-mating pedigree), line
(editor, line tool), trace (gene-sharing study, pressing on a relative), sweep (tracing that
draws a step and takes it back), item (the term table of the identity-by-descent tutorial),
gamete (a founder's gamete in simulation mode, first-cousin pedigree),
hold (button held without moving) and idle (no input). There is no window manager, so
every window opens at the top left of the screen.
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

TICKS = os.sysconf("SC_CLK_TCK")
STEP_S = 0.016
DRAG_S = 10.0

# Steps: ("click", x, y) on the screen, or ("click", x, y, title) relative to the top left of the
# shown window of that exact title; dialogs open centred over the main window, which stands at
# the top left of the screen.
# Start-up into calculation mode with the sib-mating pedigree.
START = [("wait", "Welcome"), ("click", 495, 303, "Welcome"),
         ("click", 90, 385, "Simulation and Calculation"),
         ("click", 50, 181, "Choose pedigree"), ("click", 360, 174, "Choose pedigree")]
# Start-up into simulation mode with the first-cousin pedigree, the founders' genotypes given.
SIMULATION = [("wait", "Welcome"), ("click", 495, 303, "Welcome"),
              ("click", 539, 385, "Simulation and Calculation"),
              ("click", 50, 164, "Choose pedigree"), ("click", 360, 174, "Choose pedigree"),
              ("click", 395, 270, "Information"),
              ("click", 403, 73), ("click", 600, 73), ("click", 206, 193), ("click", 797, 193)]
TUTORIAL = "Identity-by-descent and homozygosity"
PALETTE = "Pedigree template"
SETUP = {
    "move": [("click", 706, 677)],
    "line": [("click", 706, 677), ("raise", PALETTE), ("click", 26, 64, PALETTE)],
    "trace": [("click", 147, 677), ("click", 378, 217, "Tovalin"), ("click", 273, 117),
              ("click", 375, 117)],
    "sweep": [("click", 147, 677), ("click", 378, 217, "Tovalin"), ("click", 273, 117),
              ("click", 375, 117)],
    "item": [("click", 163, 8), ("click", 220, 170), ("click", 519, 376, TUTORIAL),
             ("click", 519, 376, TUTORIAL)],
    "hold": [("click", 147, 677), ("click", 378, 217, "Tovalin"), ("click", 273, 117),
             ("click", 375, 117)],
    "gamete": [],
    "idle": [],
}
# Where the drag presses: (x, y) on the screen or (x, y, title) as for the steps.
PRESS = {"move": (324, 393), "line": (273, 324), "trace": (273, 117), "sweep": (273, 117),
         "item": (341, 318, TUTORIAL), "hold": (273, 117), "gamete": (403, 73), "idle": None}


def xdo(display, *args):
    subprocess.run(["xdotool", *map(str, args)], env=dict(os.environ, DISPLAY=display),
                   check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def on_screen(display, x, y, title=None):
    """The screen point of (x, y), relative to the shown window of that exact title if one is
    given (the last one found when several are)."""
    if title is None:
        return x, y
    env = dict(os.environ, DISPLAY=display)
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                            f"^{title}$"], env=env, capture_output=True, text=True, timeout=30)
    ids = found.stdout.split()
    if not ids:
        sys.exit(f"no window titled {title!r} is shown")
    shape = subprocess.run(["xdotool", "getwindowgeometry", "--shell", ids[-1]], env=env,
                           capture_output=True, text=True).stdout
    place = dict(line.split("=", 1) for line in shape.split())
    return int(place["X"]) + x, int(place["Y"]) + y


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def moves(scenario, x, y):
    """The chained xdotool words of the drag: press, a move every 16 ms, release."""
    words = ["mousemove", x, y, "mousedown", 1]
    count = int(DRAG_S / STEP_S)
    for k in range(count):
        if scenario == "hold":
            dx, dy = 0, 0
        elif scenario == "sweep":
            phase = k % 46
            dx, dy = 0, -3 * (phase if phase < 23 else 46 - phase)
        else:
            dx, dy = (2, 0) if k % 2 == 0 else (0, 0)
        words += ["sleep", STEP_S]
        words += ["mousemove", x + dx, y + dy] if scenario != "hold" else []
    return words + ["mouseup", 1]


def one_run(binary, scenario, display, shot=None):
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        for step in (SIMULATION if scenario == "gamete" else START) + SETUP[scenario]:
            if step[0] == "raise":
                subprocess.run(["xdotool", "search", "--onlyvisible", "--name", step[1],
                                "windowraise"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, check=False)
                time.sleep(0.3)
            elif step[0] == "wait":
                subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", step[1]],
                               env=env, stdout=subprocess.DEVNULL, timeout=30, check=False)
                time.sleep(0.5)
            else:
                xdo(display, "mousemove", *on_screen(display, *step[1:]), "click", 1)
                time.sleep(0.8)
        time.sleep(1.0)
        if shot:
            subprocess.run(["import", "-window", "root", shot], env=env, check=False)
        before, start = cpu_seconds(program.pid), time.monotonic()
        if PRESS[scenario] is None:
            time.sleep(DRAG_S)
        else:
            xdo(display, *moves(scenario, *on_screen(display, *PRESS[scenario])))
        after, end = cpu_seconds(program.pid), time.monotonic()
        return 100.0 * (after - before) / (end - start)
    finally:
        program.kill()
        program.wait()


def spread(values):
    return f"{statistics.median(values):.2f} ({min(values):.2f} / {statistics.median(values):.2f} / {max(values):.2f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--display", default=":16")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--scenario", default="move", choices=sorted(SETUP))
    parser.add_argument("--shot", help="screenshot of the screen before the drag (first run)")
    parser.add_argument("--no-xvfb", action="store_true", help="the display is already running")
    parser.add_argument("binaries", nargs="+")
    args = parser.parse_args()

    server = None
    if not args.no_xvfb:
        server = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1280x1024x24",
                                   "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        if server.poll() is not None:
            sys.exit(f"Xvfb could not start on {args.display}: is the display in use?")
    shares = {b: [] for b in args.binaries}
    try:
        for run in range(args.runs):
            for binary in args.binaries:
                share = one_run(binary, args.scenario, args.display,
                                args.shot if run == 0 else None)
                shares[binary].append(share)
                print(f"run {run + 1} {binary}: {share:.2f} % of a core", flush=True)
    finally:
        if server:
            server.terminate()
            server.wait()
    print(f"scenario {args.scenario}, {args.runs} runs, % of one core, median (min / median / max)")
    for binary, values in shares.items():
        print(f"  {binary}: {spread(values)}")
    first = args.binaries[0]
    for binary in args.binaries[1:]:
        ratios = [b / a for a, b in zip(shares[first], shares[binary]) if a > 0]
        if ratios:
            print(f"  ratio {binary} / {first}, run by run: {spread(ratios)}")


if __name__ == "__main__":
    sys.exit(main())
