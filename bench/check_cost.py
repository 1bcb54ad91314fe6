#!/usr/bin/env python3
"""What checking each output costs, on the 20-clip batch of simultaneous.py (a):
20 one-second 320x240 clips to MKV with `ambrell-cli -j 2`, once with each of
`--check none`, `--check quick` and `--check full`, medians of R rounds (the
order of the three turns round by round). Goal: quick / none <= 1.01; full is
reported.

usage: check_cost.py BUILD_DIR [--rounds R] [--jobs N]
"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time


def make_clip(path, seconds, size):
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                    f"testsrc=size={size}:rate=25:duration={seconds}", "-f", "lavfi", "-i",
                    f"sine=duration={seconds}", "-c:v", "mpeg4", "-c:a", "aac", "-shortest",
                    path], check=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--jobs", default="2")
    args = parser.parse_args()
    cli = os.path.join(os.path.abspath(args.build), "app", "ambrell-cli")
    with tempfile.TemporaryDirectory() as work:
        clips = []
        for i in range(20):
            clips.append(os.path.join(work, f"clip{i:02}.mp4"))
            make_clip(clips[-1], 1, "320x240")
        checks = ["none", "quick", "full"]
        times = {c: [] for c in checks}
        for r in range(args.rounds):
            for check in checks[r % 3:] + checks[:r % 3]:
                out = tempfile.mkdtemp(dir=work)
                start = time.perf_counter()
                subprocess.run([cli, "-j", args.jobs, "--check", check, "--profile", "MKV",
                                "--dest", out] + clips, check=True, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                times[check].append(time.perf_counter() - start)
        none, quick, full = (statistics.median(times[c]) for c in checks)
        print(f"20 clips x {args.rounds} rounds, -j {args.jobs}: none {none:.3f} s, "
              f"quick {quick:.3f} s, full {full:.3f} s; quick / none {quick / none:.3f}, "
              f"full / none {full / none:.3f}")


if __name__ == "__main__":
    main()
