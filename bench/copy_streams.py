#!/usr/bin/env python3
"""Copy Streams When Possible against today's full encode, side by side in
one run: each input converted by ambrell-cli without and with --copy-streams,
the two alternating round by round, medians printed with their ratio, and
each output checked with ffprobe (duration within 0.1 s of the input's, the
codecs named).

  (1) a 60 s 1280x720 H.264/AAC MKV to MP4: both streams copied; goal >= 50x
  (2) a phone-style MP4 (H.264 High + AAC, 1920x1080 turned by rotation
      metadata to portrait, 20 s) to MOV: both copied
  (3) a 60 s 1280x720 H.264/AC-3 MKV to MP4: video copied, audio encoded

usage: copy_streams.py BUILD_DIR [--rounds R] [--keep DIR]
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

INPUTS = [
    ("H.264/AAC MKV 60 s 1280x720 -> MP4", "in720.mkv", "mp4",
     ["testsrc2=size=1280x720:rate=30:duration=60"],
     ["-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-c:a", "aac"]),
    ("phone MP4 H.264 High/AAC 1920x1080 rot 90, 20 s -> MOV", "phone.mp4", "mov",
     ["testsrc2=size=1920x1080:rate=30:duration=20"],
     ["-c:v", "libx264", "-preset", "veryfast", "-profile:v", "high", "-pix_fmt", "yuv420p",
      "-c:a", "aac", "-ac", "2"]),
    ("H.264/AC-3 MKV 60 s 1280x720 -> MP4", "ac3.mkv", "mp4",
     ["testsrc2=size=1280x720:rate=30:duration=60"],
     ["-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-c:a", "ac3"]),
]


def probe(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-print_format", "json", "-show_format",
                          "-show_streams", "file:" + path], check=True,
                         capture_output=True).stdout
    data = json.loads(out)
    codecs = [s["codec_name"] for s in data["streams"]]
    return float(data["format"]["duration"]), codecs


def convert(cli, source, profile, dest, copy):
    args = [cli, "--profile", profile, "--dest", dest] + (["--copy-streams"] if copy else [])
    start = time.perf_counter()
    out = subprocess.run(args + [source], check=True, capture_output=True, text=True).stdout
    seconds = time.perf_counter() - start
    status, _, output = out.strip().split("\t")
    assert status == "OK", out
    return seconds, output


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--keep", help="folder for the inputs, made once and kept")
    options = parser.parse_args()
    cli = os.path.join(options.build, "app", "ambrell-cli")
    work = options.keep or tempfile.mkdtemp(prefix="ambrell-copy-bench-")
    os.makedirs(work, exist_ok=True)
    rows = []
    for title, name, profile, video, encode in INPUTS:
        source = os.path.join(work, name)
        if not os.path.exists(source):
            duration = video[0].rsplit("=", 1)[1]
            subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", video[0],
                            "-f", "lavfi", "-i", f"sine=frequency=440:duration={duration}"]
                           + encode + [source], check=True)
            if name == "phone.mp4":
                # ffmpeg 5.1 keeps a rotation only on a copy.
                os.rename(source, source + ".tmp.mp4")
                subprocess.run(["ffmpeg", "-v", "error", "-i", source + ".tmp.mp4", "-c", "copy",
                                "-metadata:s:v:0", "rotate=90", source], check=True)
                os.remove(source + ".tmp.mp4")
        in_duration, in_codecs = probe(source)
        today, copied = [], []
        for r in range(options.rounds):
            # The order turns round by round, so neither always runs on a warm cache.
            for copy in ([False, True] if r % 2 == 0 else [True, False]):
                dest = tempfile.mkdtemp(dir=work)
                seconds, output = convert(cli, source, profile, dest, copy)
                out_duration, out_codecs = probe(output)
                assert abs(out_duration - in_duration) < 0.1, (output, out_duration, in_duration)
                (copied if copy else today).append(seconds)
                if copy:
                    copy_codecs, copy_duration = out_codecs, out_duration
                os.remove(output)
                os.rmdir(dest)
        a, b = statistics.median(today), statistics.median(copied)
        rows.append((title, a, b, a / b, in_codecs, copy_codecs, in_duration, copy_duration))
        print(f"{title}: today {a:.2f} s, copy {b:.3f} s, {a / b:.0f}x; "
              f"codecs {','.join(in_codecs)} -> {','.join(copy_codecs)}; "
              f"duration {in_duration:.3f} -> {copy_duration:.3f} s", flush=True)
    print("\n| input | today | --copy-streams | ratio | codecs in -> out |")
    print("|---|---|---|---|---|")
    for title, a, b, ratio, cin, cout, din, dout in rows:
        print(f"| {title} | {a:.2f} s | {b:.3f} s | {ratio:.0f}x | "
              f"{','.join(cin)} -> {','.join(cout)} ({din:.2f} s -> {dout:.2f} s) |")


if __name__ == "__main__":
    sys.exit(main())
