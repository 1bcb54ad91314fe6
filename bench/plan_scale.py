#!/usr/bin/env python3
"""A plan at scale: writing a plan of FILES files (empty .mp4 files in 100
folders, so the time is the plan's, not the encoder's), --status over a plan of
FILES tasks in every state, and the cost of one task beyond its encoder's (a
real 2 s clip through --task against the same encoder command run directly).
Prints medians over R rounds. Goals: plan and status ≤ 1 s, task ≤ 50 ms.

usage: plan_scale.py BUILD_DIR [FILES=10000] [R=5]
"""
import os
import resource
import shlex
import statistics
import subprocess
import sys
import tempfile
import time


class Times:
    """Wall time, and CPU time of the command and all it started: on a
    loaded machine the wall time is mostly waiting for a core."""

    def __init__(self):
        self.wall, self.cpu = [], []

    def median(self):
        return statistics.median(self.wall), statistics.median(self.cpu)

    def text(self):
        wall, cpu = self.median()
        return f"{wall * 1000:.0f} ms wall, {cpu * 1000:.0f} ms CPU"


def timed(times, command, check=True, **kwargs):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(command, check=check, stdout=subprocess.DEVNULL, **kwargs)
    times.wall.append(time.perf_counter() - start)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    times.cpu.append(after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime)


def make_tree(root, files):
    for i in range(files):
        folder = os.path.join(root, "in", f"folder {i % 100:02d}")
        os.makedirs(folder, exist_ok=True)
        open(os.path.join(folder, f"clip {i:05d}.mp4"), "w").close()


def walk_time(root):
    start = time.perf_counter()
    for _ in os.walk(os.path.join(root, "in")):
        pass
    return time.perf_counter() - start


def fill_states(plan, files):
    """70 % done, 20 % failed with a log, the rest not started."""
    state = os.path.join(plan, "state")
    logs = os.path.join(plan, "logs")
    for i in range(files):
        if i % 10 < 7:
            with open(os.path.join(state, f"{i}.done"), "w") as f:
                f.write(f"Ok\tin/clip {i}.mp4\tout/clip {i}.mp4\t1000\thost\t0\n")
        elif i % 10 < 9:
            with open(os.path.join(state, f"{i}.failed"), "w") as f:
                f.write(f"Error\tin/clip {i}.mp4\t\t-1\thost\t0\n")
            with open(os.path.join(logs, f"{i}.log"), "w") as f:
                f.write("ffmpeg -i clip.mp4 out.mp4\n" + "frame=1 fps=0\r" * 100 +
                        "\nclip.mp4: Invalid data found when processing input\n")


def task_cost(cli, work, rounds):
    clips = []
    for i in range(rounds):
        clip = os.path.join(work, "clips", f"clip{i}.mp4")
        os.makedirs(os.path.dirname(clip), exist_ok=True)
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                        "testsrc=size=320x240:rate=25:duration=2", "-f", "lavfi", "-i",
                        "sine=duration=2", "-c:v", "mpeg4", "-c:a", "aac", "-shortest", clip],
                       check=True)
        clips.append(clip)
    plan = os.path.join(work, "taskplan")
    subprocess.run([cli, "--plan", plan, "--root", work, "--dest",
                    os.path.join(work, "taskout"), os.path.join(work, "clips")],
                   check=True, stdout=subprocess.DEVNULL)
    direct_out = os.path.join(work, "directout")
    commands = subprocess.run([cli, "--dry-run", "--dest", direct_out] + clips, check=True,
                              capture_output=True, text=True).stdout.splitlines()
    os.makedirs(direct_out, exist_ok=True)
    tasks, direct, again = Times(), Times(), Times()
    for i in range(rounds):
        timed(tasks, [cli, "--task", plan, str(i)])
        timed(direct, shlex.split(commands[i]), stderr=subprocess.DEVNULL,
              stdin=subprocess.DEVNULL)
        timed(again, [cli, "--task", plan, str(i)], stderr=subprocess.DEVNULL)
    return tasks, direct, again


def main():
    build = sys.argv[1]
    files = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    cli = os.path.join(build, "app", "ambrell-cli")
    work = tempfile.mkdtemp(prefix="ambrell-bench-plan-")
    make_tree(work, files)
    walks, plans, statuses, versions = [], Times(), Times(), Times()
    for r in range(rounds):
        walks.append(walk_time(work))
        plan = os.path.join(work, f"plan{r}")
        timed(plans, [cli, "--plan", plan, "--root", work, "--dest",
                      os.path.join(work, "out"), os.path.join(work, "in")])
        timed(versions, [cli, "--version"])
    plan = os.path.join(work, "plan0")
    fill_states(plan, files)
    for _ in range(rounds):
        timed(statuses, [cli, "--status", plan])
    task, direct, again = task_cost(cli, work, rounds)
    print(f"{files} files, medians of {rounds} rounds, load {os.getloadavg()[0]:.1f}:")
    print(f"  --plan {plans.text()} (a bare walk of the folders in Python: "
          f"{statistics.median(walks) * 1000:.0f} ms)")
    print(f"  --status {statuses.text()}")
    print(f"  --version, the program's start: {versions.text()}")
    (tw, tc), (dw, dc) = task.median(), direct.median()
    print(f"  --task of a 2 s clip {task.text()}; its encoder alone {direct.text()}; "
          f"the task's own {(tw - dw) * 1000:.0f} ms wall, {(tc - dc) * 1000:.0f} ms CPU; "
          f"a task done before {again.text()}")
    subprocess.run(["rm", "-rf", work])


if __name__ == "__main__":
    main()
