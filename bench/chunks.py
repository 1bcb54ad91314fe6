#!/usr/bin/env python3
"""A long clip through ambrell-cli whole and in chunks, side by side.

    python3 bench/chunks.py BUILD [SECONDS] [SIZE]

Makes a SECONDS (default 180) clip at SIZE (default 1280x720), then for WEBM
and MP4 at the profile's defaults times `--jobs 2` whole and with
`--chunks auto`, and prints the ratios. Then kills a chunked WEBM run at 80%
of the chunked time, runs it again, and counts the chunks encoded twice (the
encoder's calls are noted by a wrapper that runs the real ffmpeg). Prints the
load average before and after.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

build = sys.argv[1]
seconds = sys.argv[2] if len(sys.argv) > 2 else "180"
size = sys.argv[3] if len(sys.argv) > 3 else "1280x720"
cli = os.path.join(build, "app", "ambrell-cli")
ffmpeg = shutil.which("ffmpeg")
work = tempfile.mkdtemp(prefix="ambrell-chunks-bench-")
clip = os.path.join(work, "long.mp4")
subprocess.run([ffmpeg, "-v", "error", "-y", "-f", "lavfi", "-i",
                f"testsrc2=s={size}:r=25:d={seconds}", "-f", "lavfi", "-i",
                f"sine=f=440:d={seconds}", "-c:v", "libx264", "-preset", "veryfast",
                "-c:a", "aac", clip], check=True)

calls = os.path.join(work, "calls")
bindir = os.path.join(work, "bin")
os.mkdir(bindir)
wrapper = os.path.join(bindir, "ffmpeg")
with open(wrapper, "w") as f:
    f.write(f"#!/bin/sh\necho \"$*\" >> '{calls}'\nexec '{ffmpeg}' \"$@\"\n")
os.chmod(wrapper, 0o755)
env = dict(os.environ, PATH=bindir + ":" + os.environ["PATH"])


def convert(profile, chunks, dest):
    shutil.rmtree(dest, ignore_errors=True)
    start = time.monotonic()
    subprocess.run([cli, "--profile", profile, "--jobs", "2", "--chunks", chunks,
                    "--dest", dest, clip], check=True, env=env, stdout=subprocess.DEVNULL)
    return time.monotonic() - start


print("load before:", os.getloadavg())
chunked_webm = None
for profile in ("webm", "mp4"):
    whole = convert(profile, "off", os.path.join(work, profile + "-whole"))
    chunked = convert(profile, "auto", os.path.join(work, profile + "-chunked"))
    if profile == "webm":
        chunked_webm = chunked
    print(f"{profile}: whole {whole:.1f} s, chunked {chunked:.1f} s, "
          f"ratio {chunked / whole:.3f}  (load {os.getloadavg()[0]:.1f})")

dest = os.path.join(work, "crash")
shutil.rmtree(dest, ignore_errors=True)
if os.path.exists(calls):
    os.remove(calls)
run = subprocess.Popen([cli, "--profile", "webm", "--jobs", "2", "--chunks", "auto",
                        "--dest", dest, clip], env=env, stdout=subprocess.DEVNULL)
time.sleep(0.8 * chunked_webm)
run.send_signal(signal.SIGKILL)
run.wait()
time.sleep(1)
convert_again = time.monotonic()
subprocess.run([cli, "--profile", "webm", "--jobs", "2", "--chunks", "auto", "--dest", dest,
                clip], check=True, env=env, stdout=subprocess.DEVNULL)
again = time.monotonic() - convert_again
with open(calls) as f:
    pictures = [line for line in f if "-an -sn -dn -f nut" in line]
starts = {}
for line in pictures:
    key = line.split("-i ")[0]
    starts[key] = starts.get(key, 0) + 1
twice = sum(1 for n in starts.values() if n > 1)
print(f"killed at 80%: {len(starts)} chunks, {twice} encoded twice, "
      f"the run again took {again:.1f} s")
print("load after:", os.getloadavg())
shutil.rmtree(work, ignore_errors=True)
