#!/usr/bin/env python3
"""How far short of its input each correct output falls by the encoder's own
report, the measure the Quick check uses: the input's "Duration:" against the
longer of the last "time=" and the frame count over the output's frame rate.
Runs the commands `ambrell-cli --dry-run` prints for every profile over the
clips bench/realworld_sweep.sh made (its inputs folder), and prints each
shortfall and the largest, in seconds and as a share of the input.

usage: check_margins.py path/to/ambrell-cli INPUTS_FOLDER [--skip NAME ...]
                         [--profiles NAME ...]
"""
import argparse
import os
import re
import shlex
import subprocess
import tempfile

PROFILES = "MP4 WEBM MKV FLV MOV AVI MPEG WMV GIF TS M3U8 WAV MP3".split()
IMPOSSIBLE = {("audio_only", "GIF"), ("animated", "WAV"), ("animated", "MP3")}


def clock(text):
    h, m, s = text.split(":")
    return int(h) * 3600 + int(m) * 60 + float(s)


def measure(log):
    lines = re.split(r"[\r\n]", log)
    duration = time = None
    frames = fps = None
    in_output = False
    for line in lines:
        if line and not line[0].isspace():
            in_output = line.startswith("Output #0,")
        m = re.search(r"Duration: (\d+:\d+:[\d.]+)", line)
        if m and duration is None:
            duration = clock(m.group(1))
        m = re.search(r"time=(\d+:\d+:[\d.]+)", line)
        if m:
            time = clock(m.group(1))
        m = re.match(r"frame=\s*(\d+)", line)
        if m:
            frames = int(m.group(1))
        if in_output and fps is None and "Stream #0:" in line and ": Video:" in line:
            m = re.search(r", ([0-9.]+)(k?) fps", line)
            if m:
                fps = float(m.group(1)) * (1000 if m.group(2) else 1)
    covered = time or 0.0
    if frames is not None and fps:
        covered = max(covered, frames / fps)
    return duration, covered


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("inputs")
    parser.add_argument("--skip", nargs="*", default=[])
    parser.add_argument("--profiles", nargs="*", default=PROFILES)
    args = parser.parse_args()
    worst_abs = worst_share = 0.0
    with tempfile.TemporaryDirectory() as out:
        for profile in args.profiles:
            for name in sorted(os.listdir(args.inputs)):
                stem = name.rsplit(".", 1)[0]
                if (stem, profile) in IMPOSSIBLE or stem in args.skip:
                    continue
                path = os.path.join(args.inputs, name)
                command = subprocess.run([args.cli, "--dry-run", "--profile", profile, "--dest",
                                          out, path], capture_output=True, text=True,
                                         check=True).stdout.strip()
                done = subprocess.run(shlex.split(command), capture_output=True, text=True,
                                      stdin=subprocess.DEVNULL)
                for leftover in os.listdir(out):
                    target = os.path.join(out, leftover)
                    if os.path.isfile(target):
                        os.remove(target)
                duration, covered = measure(done.stderr)
                if done.returncode != 0 or duration is None:
                    print(f"{profile} {name}: encoder failed or no duration")
                    continue
                short = duration - covered
                worst_abs = max(worst_abs, short)
                worst_share = max(worst_share, short / duration)
                print(f"{profile} {name}: input {duration:.2f} s, output {covered:.2f} s, "
                      f"short {short:+.3f} s ({short / duration:+.1%})")
    print(f"largest shortfall: {worst_abs:.3f} s; largest share: {worst_share:.1%}")


if __name__ == "__main__":
    main()
