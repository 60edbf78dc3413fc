#!/usr/bin/env python3
"""The window mode chosen in the settings panel is how the next run opens, on a 1280x800 (16:10)
screen: a first run switches to full screen through the panel and stores it; with the window's own
file (window.json) taken away, the second run opens full screen, says so in the panel, and draws the
16:9 game centred with bars above and below.

  window_mode_start_test.py GAME_BINARY [SHOTS_DIR]
"""
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from keyboard_loop_test import start_display  # noqa: E402

VALUE = "Canvas/Settings/Panel/Card/WindowMode/Button/Value"


def run(game, env, data, script_text, work):
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write(script_text)
    done = subprocess.run([game, "--data-dir", data, "--script", script], env=env, capture_output=True, text=True,
                          timeout=300)
    if done.returncode != 0:
        raise SystemExit("window_mode_start: the game failed:\n" + done.stderr)
    return [json.loads(l) for l in done.stdout.splitlines() if l.startswith("{")]


def png_rows(path):
    """Width, height and the RGB rows of an 8-bit RGB or RGBA PNG (what the game writes)."""
    with open(path, "rb") as f:
        data = f.read()
    pos, chunks, width, height, channels = 8, b"", 0, 0, 3
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, _, colour = struct.unpack(">IIBB", body[:10])
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            chunks += body
        pos += 12 + length
    raw, stride, rows, previous = zlib.decompress(chunks), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    game = sys.argv[1]
    work = tempfile.mkdtemp(prefix="window-mode-")
    shots = sys.argv[2] if len(sys.argv) > 2 else work
    data = os.path.join(work, "data")
    xvfb, wm, env = start_display(work, "1280x800")
    try:
        first = run(game, env, data, "await Canvas/SettingsButton 60\nclick Canvas/SettingsButton\nwait 0.5\n"
                    "click Canvas/Settings/Panel/Card/WindowMode/Button\nwait 1\nprint store FullScreen\n", work)
        if {"event": "store", "key": "FullScreen", "value": 1} not in first:
            raise SystemExit("window_mode_start: the panel did not store full screen: %s" % first)
        os.remove(os.path.join(data, "window.json"))  # only the setting is left to say full screen
        picture = os.path.join(shots, "fullscreen-1280x800.png")
        second = run(game, env, data, "await Canvas/SettingsButton 60\nwait 3\nscreenshot %s\nwait 0.5\n"
                     "click Canvas/SettingsButton\nwait 0.5\nprint text %s\n" % (picture, VALUE), work)
        if {"event": "text", "path": VALUE, "text": "全屏"} not in second:
            raise SystemExit("window_mode_start: the second run did not open full screen: %s" % second)
        width, height, rows = png_rows(picture)
        if (width, height) != (1280, 800):
            raise SystemExit("window_mode_start: the full-screen frame is %dx%d, not the screen's 1280x800" % (width, height))
        # 16:9 in 16:10: the game's 720 rows centred, a black bar of 40 rows above and below.
        bars = [rows[y][x] for y in (0, 39, 761, 799) for x in range(0, 1280, 64)]
        inside = [rows[y][x] for y in (41, 400, 758) for x in range(0, 1280, 64)]
        if any(p != (0, 0, 0) for p in bars):
            raise SystemExit("window_mode_start: the bars above and below are not black")
        if sum(p == (0, 0, 0) for p in inside) > len(inside) // 4:
            raise SystemExit("window_mode_start: the game is not drawn between the bars")
        print("window_mode_start: full screen at start from the stored setting; %s" % picture)
    finally:
        wm.terminate()
        xvfb.terminate()
        wm.wait()
        xvfb.wait()
        if len(sys.argv) <= 2:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
