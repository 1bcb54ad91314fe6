#!/usr/bin/env python3
"""Side-by-side measurements of ambrell-cli, medians of R rounds each:

  a) 20 one-second clips, MKV: `ambrell-cli -j 2` / the same encoder commands
     run two at a time directly (goal <= 1.03), and `-j 2` / `-j 1` (<= 0.70)
  b) the same for 3 clips of 30 s at 1280x720 (reported only)
  c) a warm `ambrell-cli --dry-run` of one file / `ffmpeg -version` (<= 0.3)
  e) `ambrell-cli --dry-run` over 1k, 10k and 100k entries: time per entry
     flat, 100k <= 5 s

usage: simultaneous.py BUILD_DIR [a|b|c|e ...] [--rounds R]
"""
import argparse
import concurrent.futures
import os
import resource
import shlex
import statistics
import subprocess
import tempfile
import time


def make_clip(path, seconds, size):
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                    f"testsrc=size={size}:rate=25:duration={seconds}", "-f", "lavfi", "-i",
                    f"sine=duration={seconds}", "-c:v", "mpeg4", "-c:a", "aac", "-shortest",
                    path], check=True)


def timed(fn):
    start = time.perf_counter()
    fn()
    return time.perf_counter() - start


def run_quiet(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   stdin=subprocess.DEVNULL)


def batch(cli, work, clips, rounds, label):
    """ambrell-cli -j 2, -j 1 and the direct commands two at a time; the order
    of the three turns round by round, so none always runs on a warmer cache."""
    times = {"j2": [], "j1": [], "direct": []}

    def via_cli(jobs):
        out = tempfile.mkdtemp(dir=work)
        return timed(lambda: run_quiet([cli, "-j", jobs, "--profile", "MKV", "--dest", out]
                                       + clips))

    def direct():
        out = tempfile.mkdtemp(dir=work)
        commands = subprocess.run([cli, "--dry-run", "--profile", "MKV", "--dest", out] + clips,
                                  check=True, capture_output=True, text=True).stdout.splitlines()

        def two_at_a_time():
            with concurrent.futures.ThreadPoolExecutor(2) as pool:
                list(pool.map(lambda line: run_quiet(shlex.split(line)), commands))
        return timed(two_at_a_time)

    variants = [("j2", lambda: via_cli("2")), ("j1", lambda: via_cli("1")), ("direct", direct)]
    for r in range(rounds):
        for name, run in variants[r % 3:] + variants[:r % 3]:
            times[name].append(run())
    a, b, d = (statistics.median(times[k]) for k in ("j2", "j1", "direct"))
    print(f"({label}) {len(clips)} clips x {rounds} rounds: -j 2 {a:.3f} s, -j 1 {b:.3f} s, "
          f"direct two at a time {d:.3f} s; -j 2 / direct {a / d:.3f}, -j 2 / -j 1 {a / b:.3f}")


def warm_start(cli, work, rounds):
    clip = os.path.join(work, "warm.mp4")
    open(clip, "wb").close()
    run_quiet([cli, "--dry-run", "--dest", work, clip])  # fills the encoder cache
    ours, theirs = [], []
    for _ in range(rounds * 4):
        ours.append(timed(lambda: run_quiet([cli, "--dry-run", "--dest", work, clip])))
        theirs.append(timed(lambda: run_quiet(["ffmpeg", "-version"])))
    a, b = statistics.median(ours), statistics.median(theirs)
    print(f"(c) warm --dry-run {a * 1000:.1f} ms, ffmpeg -version {b * 1000:.1f} ms, "
          f"ratio {a / b:.3f}")


def raise_argument_limit():
    # The kernel allows arguments up to a quarter of the stack limit.
    resource.setrlimit(resource.RLIMIT_STACK, (256 << 20, resource.RLIM_INFINITY))


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def long_lists(cli, work, rounds):
    folder = os.path.join(work, "list")
    os.makedirs(folder, exist_ok=True)
    for count in (1000, 10000, 100000):
        names = [f"{i}.mp4" for i in range(count)]
        times, cpu = [], []
        for _ in range(rounds):
            before = children_cpu()
            times.append(timed(lambda: subprocess.run(
                [cli, "--dry-run", "--profile", "MKV", "--dest", "out"] + names, cwd=folder,
                check=True, stdout=subprocess.DEVNULL, preexec_fn=raise_argument_limit)))
            cpu.append(children_cpu() - before)
        m, c = statistics.median(times), statistics.median(cpu)
        # On a busy machine the wall time waits for a processor; the CPU
        # time is what the program itself costs.
        print(f"(e) --dry-run over {count} entries: {m:.3f} s wall, {c:.3f} s CPU, "
              f"{m / count * 1e6:.1f} us wall and {c / count * 1e6:.1f} us CPU per entry")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("items", nargs="*", default=["a", "b", "c", "e"])
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_args()
    cli = os.path.abspath(os.path.join(args.build, "app", "ambrell-cli"))
    work = tempfile.mkdtemp(prefix="ambrell-bench-")
    if "a" in args.items:
        clips = [os.path.join(work, f"short{i}.mp4") for i in range(20)]
        for clip in clips:
            make_clip(clip, 1, "320x240")
        batch(cli, work, clips, args.rounds, "a")
    if "b" in args.items:
        clips = [os.path.join(work, f"hd{i}.mp4") for i in range(3)]
        for clip in clips:
            make_clip(clip, 30, "1280x720")
        batch(cli, work, clips, max(3, args.rounds // 2), "b")
    if "c" in args.items:
        warm_start(cli, work, args.rounds)
    if "e" in args.items:
        long_lists(cli, work, args.rounds)


if __name__ == "__main__":
    main()
