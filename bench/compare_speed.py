#!/usr/bin/env python3
"""Compares the speed of two builds of the programs, in one run: the default run and every
option of the benchmark kit's option runs, on a million records, each command of the old build
alternating with the same command of the new one, on the cores given.

  compare_speed.py OLD_BUILD NEW_BUILD [--cores 0,1 | --cores all] [--runs N] [--records N]

OLD_BUILD and NEW_BUILD are build folders holding objplot/objplot and imgplot/imgplot. Prints,
for each run, the median of new / old over the runs (below 1: the new build is faster) and the
median time of the new one. With several --cores lists, each is measured in turn.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_benchmarks import BUILD, OPTION_RUNS, data_file  # noqa: E402

INPUT_KINDS = {"objplot": "opa", "imgplot": "res"}


def timed(command):
    start = time.perf_counter()
    subprocess.run(command, shell=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def compare(old, new, program, options, path, cores, runs):
    pictures = os.path.join(BUILD, "pictures")
    os.makedirs(pictures, exist_ok=True)
    arguments = " ".join(o.replace("PICS", pictures) for o in options)
    pin = "" if cores == "all" else f"taskset -c {cores} "
    commands = [f"{pin}{build}/{program}/{program} {arguments} {path}" for build in (old, new)]
    timed(commands[0])  # the file into the page cache
    ratios, times = [], []
    for run in range(runs):
        order = (0, 1) if run % 2 == 0 else (1, 0)
        measured = {which: timed(commands[which]) for which in order}
        ratios.append(measured[1] / measured[0])
        times.append(measured[1])
    return statistics.median(ratios), statistics.median(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--cores", action="append", help="a taskset core list, or all (default all)")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--records", type=int, default=1_000_000)
    parser.add_argument("--default-only", action="store_true", help="the default runs alone")
    args = parser.parse_args()
    old, new = os.path.abspath(args.old), os.path.abspath(args.new)
    for cores in args.cores or ["all"]:
        print(f"\ncores {cores}: new / old, median of {args.runs} (and the new build's median time)")
        for program, kind in INPUT_KINDS.items():
            path = data_file(kind, args.records)
            runs = [[]] + ([] if args.default_only else OPTION_RUNS[program])
            for options in runs:
                ratio, seconds = compare(old, new, program, options, path, cores, args.runs)
                label = f"{program} {' '.join(options) or '(default)'}"
                print(f"  {label:60} {ratio:6.3f}  {seconds * 1e3:7.0f} ms", flush=True)


if __name__ == "__main__":
    main()
