#!/usr/bin/env python3
"""Front-end overhead of ambrell-cli: a batch of N short clips converted
through ambrell-cli, against the same encoder commands (from --dry-run) run
one after another directly. Prints the median of each over R rounds and the
ratio. Goal: ratio at most 1.03.

usage: cli_overhead.py BUILD_DIR [N=10] [R=5]
"""
import os
import shlex
import statistics
import subprocess
import sys
import tempfile
import time


def main():
    build = sys.argv[1]
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    cli = os.path.join(build, "app", "ambrell-cli")
    work = tempfile.mkdtemp(prefix="ambrell-bench-")
    clips = []
    for i in range(n):
        clip = os.path.join(work, f"clip{i}.mp4")
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                        "testsrc=size=320x240:rate=25:duration=2", "-f", "lavfi", "-i",
                        "sine=duration=2", "-c:v", "mpeg4", "-c:a", "aac", "-shortest", clip],
                       check=True)
        clips.append(clip)
    via_cli, direct = [], []
    for _ in range(rounds):
        out = tempfile.mkdtemp(dir=work)
        start = time.perf_counter()
        subprocess.run([cli, "--dest", out] + clips, check=True, stdout=subprocess.DEVNULL)
        via_cli.append(time.perf_counter() - start)

        out = tempfile.mkdtemp(dir=work)
        commands = subprocess.run([cli, "--dry-run", "--dest", out] + clips, check=True,
                                  capture_output=True, text=True).stdout.splitlines()
        start = time.perf_counter()
        for line in commands:
            subprocess.run(shlex.split(line), check=True, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        direct.append(time.perf_counter() - start)
    a, b = statistics.median(via_cli), statistics.median(direct)
    print(f"{n} clips x {rounds} rounds: ambrell-cli median {a:.3f} s, "
          f"direct median {b:.3f} s, ratio {a / b:.3f}")


if __name__ == "__main__":
    main()
