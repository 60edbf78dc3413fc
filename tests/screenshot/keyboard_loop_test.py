#!/usr/bin/env python3
"""A whole loop played with the keyboard alone, by real key events: the game runs in a window on a
private Xvfb with openbox, and xdotool types at it (never a mouse event). Home, the map panel, a map
bought and chosen, the round's vehicle shop, a launch held on Space, the end panel, back home, the
wheel, the daily rewards. The game's own script only watches: it waits for each screen, takes its
picture and says so, and the keys for the next step go in then.

  keyboard_loop_test.py GAME_BINARY [SHOTS_DIR]
"""
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

# What the game's script does between the steps: each step waits for its screen, pictures it and
# prints a line; the test answers that line with the keys of the next step.
STEPS = [
    # (name, the object the screen shows, seconds to let it settle, keys once it is shown)
    ("home", "Canvas/RewardButtons", 4, ["Down"] * 3 + ["Return"]),
    ("map-panel", "Canvas/MapSelection/MapPanel", 1.5,
     ["Left", "Down", "Left", "Left", "Return", "Left", "Down", "Left", "Left", "Return"]),
    # Escape closes the vehicle trial the round opens with; the first arrow takes the pause button.
    ("round", "Canvas/ControlPanel/VehicleButton", 2, ["Escape", "Up", "Down", "Return"]),
    # The focus ring is on the vehicle button: down to the play button, and Space held there (again
    # while the end panel has not come: a launch too weak to hit anything is simply placed again).
    ("vehicle-shop", "Canvas/VehicleShop/Panel", 1, ["Escape", "sleep:2", "Down", "sleep:1", "hold:space"]),
    ("end-panel", "Canvas/EndPanel/Card/Menu", 3, ["Escape"]),
    ("home-again", "Canvas/RewardButtons", 2, ["Down", "Left", "Down", "Return"]),
    ("wheel", "Canvas/Dial/Panel", 1, ["Escape", "Up", "Return"]),
    ("daily", "Canvas/Daily/Card", 1, ["Escape"]),
]


def game_script(shots):
    lines = []
    for name, shown, settle, _ in STEPS:
        lines += ["await %s 150" % shown, "wait %g" % settle, "screenshot %s" % os.path.join(shots, name + ".png"),
                  "wait 0.2", "print active %s" % shown]
    lines += ["wait 1.5", "print active Canvas/Daily/Card", "print scene"]
    return "\n".join(lines) + "\n"


def start_display(work, size="1280x720"):
    """A private Xvfb screen of `size` with openbox on it; the environment that reaches it."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", size + "x24", "-nolisten", "tcp"],
                            pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise SystemExit("keyboard_loop: Xvfb did not start")
        number += chunk
    os.close(read)
    display = ":" + number.decode().strip()
    env = dict(os.environ, DISPLAY=display, HOME=work, SDL_RENDER_DRIVER="software")
    wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The game's window on this display leaves a few bytes in a system library that SDL unloads before
    # the sanitizer's leak report, so they cannot be named in tests/lsan.supp: the report is left out
    # for these runs (the in-process window tests still check for leaks).
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS", ""), "detect_leaks=0"]))
    time.sleep(1)
    return xvfb, wm, env


class Lines:
    """The game's stdout line by line, with a wait that can run out."""

    def __init__(self, pipe):
        self.pipe, self.buffer = pipe, b""

    def next(self, timeout=None):
        while b"\n" not in self.buffer:
            ready, _, _ = select.select([self.pipe], [], [], timeout)
            if not ready:
                return None
            chunk = os.read(self.pipe.fileno(), 4096)
            if not chunk:
                return ""
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode() + "\n"


HOLDS = [1.2, 1.9, 2.6, 0.9, 1.6]  # seconds Space is held at each try, so the bar stops at another place


def type_keys(env, keys, hold=2.5):
    for key in keys:
        if key.startswith("sleep:"):
            time.sleep(float(key[6:]))  # a panel closing: its buttons stay reachable until it has gone
            continue
        if key.startswith("hold:"):
            name = key[5:]
            subprocess.run(["xdotool", "keydown", name], env=env, check=True)
            time.sleep(hold)  # the bar runs up and down; the launch is at whatever it shows then
            subprocess.run(["xdotool", "keyup", name], env=env, check=True)
        else:
            subprocess.run(["xdotool", "key", key], env=env, check=True)
        time.sleep(0.35)


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    game = sys.argv[1]
    work = tempfile.mkdtemp(prefix="keyboard-loop-")
    shots = sys.argv[2] if len(sys.argv) > 2 else os.path.join(work, "shots")
    os.makedirs(shots, exist_ok=True)
    script = os.path.join(work, "watch.txt")
    with open(script, "w") as f:
        f.write(game_script(shots))
    xvfb, wm, env = start_display(work)
    game_run = subprocess.Popen([game, "--data-dir", os.path.join(work, "data"), "--windowed", "--script", script],
                                env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    lines = Lines(game_run.stdout)
    seen = []
    try:
        for name, shown, _, keys in STEPS:
            tries = 0
            line = lines.next(10 if name == "end-panel" else None)
            while line is None or (line and '"event":"active"' not in line):
                if line is None:  # no end panel yet: the launch hit nothing and the figure is back
                    type_keys(env, ["hold:space"], HOLDS[tries % len(HOLDS)])
                    tries += 1
                line = lines.next(10 if name == "end-panel" else None)
            if not line:
                raise SystemExit("keyboard_loop: the game ended before the %s step:\n%s" % (name, game_run.stderr.read()))
            event = json.loads(line)
            if event["path"] != shown or not event["active"]:
                raise SystemExit("keyboard_loop: at the %s step the game said %s" % (name, line.strip()))
            seen.append(name)
            type_keys(env, keys)
        rest = lines.buffer.decode()
        extra, errors = game_run.communicate(timeout=60)
        events = [json.loads(l) for l in (rest + extra).splitlines() if l.startswith("{")]
        closed = [e for e in events if e.get("event") == "active"]
        if not closed or closed[-1]["active"]:
            raise SystemExit("keyboard_loop: Escape did not close the daily rewards\n" + errors)
        if game_run.returncode != 0:
            raise SystemExit("keyboard_loop: the game failed:\n" + errors)
        print("keyboard_loop: played %s; pictures in %s" % (" -> ".join(seen), shots))
    finally:
        if game_run.poll() is None:
            game_run.kill()
        wm.terminate()
        xvfb.terminate()
        wm.wait()
        xvfb.wait()
        if len(sys.argv) <= 2:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
