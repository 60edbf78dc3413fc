#!/usr/bin/env python3
"""Plays full-power headless rounds with --profile and prints medians, for the release binary.

Each vehicle (and the round on foot) is played RUNS times, interleaved, so a busy machine slows
every configuration alike. Per configuration it prints the medians of the frame and physics means,
their ratio, the allocations per frame, Box2D's contacts per step and how many times faster than
real time the round was simulated.

  python3 tools/profile_rounds.py [--runs 15] [--binary build/release/crashcourse] [--only foot,SUV]
"""
import argparse
import json
import statistics
import subprocess
import tempfile
import time

VEHICLES = ["强力椅", "儿童摩托", "病床", "气垫板", "吉普SUV", "哈雷摩托", "山地车", "小客车", "吉普炸弹", "推土机", "购物车"]


def play(binary, vehicle, data_dir):
    args = [binary, "--headless", "--launch", "1", "--profile", "--data-dir", data_dir]
    if vehicle != "foot":
        args += ["--vehicle", vehicle]
    started = time.monotonic()
    out = subprocess.run(args, capture_output=True, text=True, check=False)
    wall = time.monotonic() - started
    lines = [json.loads(l) for l in out.stdout.splitlines() if l.startswith("{")]
    profile = next((l for l in lines if l.get("event") == "profile"), None)
    round_end = next((l for l in lines if l.get("event") in ("round_end", "reset", "timeout")), None)
    if profile is None:
        raise SystemExit(f"{vehicle}: no profile line (exit {out.returncode}): {out.stderr[-400:]}")
    return profile, round_end, wall


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--binary", default="build/release/crashcourse")
    parser.add_argument("--only", default="", help="comma-separated: foot and/or vehicle names")
    options = parser.parse_args()
    configs = ["foot"] + VEHICLES
    if options.only:
        wanted = options.only.split(",")
        configs = [c for c in configs if c in wanted or any(w and w in c for w in wanted)]
    samples = {c: [] for c in configs}
    with tempfile.TemporaryDirectory() as data_dir:
        for _ in range(options.runs):
            for c in configs:
                samples[c].append(play(options.binary, c, data_dir))
    print(f"{'config':10} {'frame_us':>9} {'phys_us':>8} {'ratio':>6} {'allocs':>7} {'contacts':>8} {'x_real':>7}  round")
    for c in configs:
        runs = samples[c]
        frame = statistics.median(p["frame"]["mean_us"] for p, _, _ in runs)
        physics = statistics.median(p["physics"]["mean_us"] for p, _, _ in runs)
        ratio = statistics.median(p["frame"]["mean_us"] / p["physics"]["mean_us"] for p, _, _ in runs)
        allocs = statistics.median(p["allocs_per_frame"] for p, _, _ in runs)
        contacts = statistics.median(p.get("contacts_per_step", 0) for p, _, _ in runs)
        # Game time of the flight over the time the frames took.
        speed = statistics.median(p["frames"] / 60.0 / (p["frame"]["mean_us"] * p["frames"] * 1e-6) for p, _, _ in runs)
        end = runs[0][1] or {}
        print(f"{c:10} {frame:9.1f} {physics:8.1f} {ratio:6.3f} {allocs:7.3f} {contacts:8.1f} {speed:7.0f}  "
              f"damage {end.get('damage')} bones {end.get('bones')}")


if __name__ == "__main__":
    main()
