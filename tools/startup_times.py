#!/usr/bin/env python3
"""Times the game's start with the release binary: medians of its own --profile figures.

From the kernel's start of the process to the end of the first frame (`first_frame_ms`), and the
most memory it held (`max_rss_mb`), for a headless round (`--launch 1`) and for a window under
Xvfb opening on the home screen. The runs of the two kinds alternate, so a busy machine slows both
alike; each run gets a fresh data folder, as a first start would.

  python3 tools/startup_times.py [--runs 15] [--binary build/release/crashcourse] [--only headless|windowed]
"""
import argparse
import json
import shutil
import statistics
import subprocess
import sys
import tempfile

XVFB = ["xvfb-run", "-a", "-s", "-screen 0 1600x1200x24"]
KINDS = {
    "headless": lambda binary, data: [binary, "--headless", "--launch", "1", "--seed", "1", "--profile", "--data-dir", data],
    "windowed": lambda binary, data: XVFB + [binary, "--seconds", "0.5", "--profile", "--data-dir", data],
}


def profile_of(command):
    out = subprocess.run(command, capture_output=True, text=True, check=False)
    for line in out.stdout.splitlines():
        if line.startswith('{"event":"profile"'):
            profile = json.loads(line)
            if profile.get("first_frame_ms") is None:
                raise SystemExit(f"{' '.join(command)}: the game could not tell when its process started")
            return profile
    raise SystemExit(f"no profile line from {' '.join(command)} (exit {out.returncode}): {out.stderr[-400:]}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--binary", default="build/release/crashcourse")
    parser.add_argument("--only", choices=sorted(KINDS), help="time one kind of start")
    options = parser.parse_args()
    kinds = [options.only] if options.only else list(KINDS)
    if "windowed" in kinds and not shutil.which("xvfb-run"):
        sys.exit("windowed starts need xvfb-run (Debian package xvfb)")
    samples = {k: [] for k in kinds}
    for _ in range(options.runs):
        for kind in kinds:
            with tempfile.TemporaryDirectory() as data:
                samples[kind].append(profile_of(KINDS[kind](options.binary, data)))
    print(f"{'start':10} {'first_frame_ms':>15} {'min':>7} {'max':>7} {'max_rss_mb':>11}  runs")
    for kind in kinds:
        first = [p["first_frame_ms"] for p in samples[kind]]
        rss = [p["max_rss_mb"] for p in samples[kind]]
        print(f"{kind:10} {statistics.median(first):15.1f} {min(first):7.1f} {max(first):7.1f} "
              f"{statistics.median(rss):11.1f}  {len(first)}")


if __name__ == "__main__":
    main()
