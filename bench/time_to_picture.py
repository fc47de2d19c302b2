#!/usr/bin/env python3
"""Time to picture: how long a user waits for the picture of a large net, conversion and
gnuplot's drawing (png) together, in each label mode of objplot.

Builds nothing: run `cmake --workflow --preset bench` first (bench/run_benchmarks.sh does). For
nets of 10 000, 100 000 and 1 000 000 points made by examples/make_examples.py it times, in one
run and alternating, the reference (the default script with its label lines left out: the
points and vectors, no names and no symbols), -labels none, -labels auto, -labels all and the
default script (this one only up to 100 000 points: each of its label lines costs gnuplot more
than the one before, so a million would take hours), and -labels auto with the blunders flagged
and coloured (-worst 5 -color length -legend). It prints the median seconds, the ratio to the
reference and to the default, and checks the targets: none at most 2 and auto at most 2.5
times the reference from 100 000 points on; auto, flagged or not, at most 1.5 times gnuplot's
drawing alone of the same script (as if written by hand: what the conversion and the placing of
names add); and all linear (its time a point at a million within 1.5 times its time a point at
100 000).

Then for residuals of --residual-points points in images of 1000 (a radial pattern planted in
one image of twenty) it times imgplot's default picture, -grid 20, -sheet, -summary and all
three together, and prints each one's conversion, drawing and total against the default.

Then -overview on nets of --overview-sizes points with a planted pattern and 50 blunders
(make_examples.py opa N --pattern 1 --blunders 50): the conversion and gnuplot's drawing apart,
on every core and on two, and the converter's peak memory against -worst 20 -legend
-autoscale on the same file. Its targets: at most 2 s end to end at 10 million points and 0.5 s
at a million (every core), gnuplot's share at the largest net at most 1.5 times its share at
the smallest, and no more memory than -worst 20 -legend -autoscale (to the half per cent that
resident memory varies by from run to run).
  bench/time_to_picture.py [--sizes 10000 100000 1000000] [--runs 3] [--residual-points 1000000]
                           [--overview-sizes 100000 1000000 10000000]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build-bench")
DATA = os.path.join(BUILD, "data")
GENERATOR = os.path.join(ROOT, "examples", "make_examples.py")
DEFAULT_UP_TO = 100_000


def objplot():
    path = os.path.join(BUILD, "objplot", "objplot")
    if not os.path.exists(path):
        sys.exit("objplot is not built: run cmake --workflow --preset bench")
    return path


def net(points):
    os.makedirs(DATA, exist_ok=True)
    path = os.path.join(DATA, f"net_{points}.opa")
    if not os.path.exists(path):
        print(f"making {path} ...", flush=True)
        with open(path + ".part", "wb") as out:
            subprocess.run([sys.executable, GENERATOR, "opa", str(points)], stdout=out, check=True)
        os.rename(path + ".part", path)
    return path


def imgplot():
    path = os.path.join(BUILD, "imgplot", "imgplot")
    if not os.path.exists(path):
        sys.exit("imgplot is not built: run cmake --workflow --preset bench")
    return path


def residuals(points):
    os.makedirs(DATA, exist_ok=True)
    path = os.path.join(DATA, f"images_{points}.res")
    if not os.path.exists(path):
        print(f"making {path} ...", flush=True)
        with open(path + ".part", "wb") as out:
            subprocess.run([sys.executable, GENERATOR, "res", str(points), "--per-image", "1000", "--pattern",
                            str(max(1, points // 20000))], stdout=out, check=True)
        os.rename(path + ".part", path)
    return path


def residual_pictures(points, runs):
    """Conversion and drawing of the options that show systematic errors, medians of runs."""
    modes = [("default", []), ("-grid 20", ["-grid", "20"]), ("-sheet", ["-sheet"]), ("-summary", ["-summary"]),
             ("all three", ["-sheet", "-grid", "20", "-summary"])]
    path = residuals(points)
    times = {name: ([], []) for name, _ in modes}
    with tempfile.TemporaryDirectory(prefix="plots-picture-") as work:
        script = os.path.join(work, "script.gp")
        for _ in range(runs):
            for name, arguments in modes:
                start = time.perf_counter()
                with open(script, "wb") as out:
                    subprocess.run([imgplot()] + arguments + ["-output", os.path.join(work, "r.png"), path],
                                   stdout=out, check=True)
                converting = time.perf_counter() - start
                start = time.perf_counter()
                subprocess.run(["gnuplot", script], cwd=work, check=True, stderr=subprocess.DEVNULL)
                times[name][0].append(converting)
                times[name][1].append(time.perf_counter() - start)
    print(f"\n{points} residuals in {points // 1000} images ({runs} runs, median seconds):")
    default = None
    for name, (converting, drawing) in times.items():
        total = statistics.median(c + d for c, d in zip(converting, drawing))
        default = default or total
        print(f"  {name:10s} converting {statistics.median(converting):7.3f}   drawing {statistics.median(drawing):7.3f}"
              f"   total {total:7.3f}   x default {total / default:5.2f}")


def overview_net(points):
    os.makedirs(DATA, exist_ok=True)
    path = os.path.join(DATA, f"overview_net_{points}.opa")
    if not os.path.exists(path):
        print(f"making {path} ...", flush=True)
        with open(path + ".part", "wb") as out:
            subprocess.run([sys.executable, GENERATOR, "opa", str(points), "--pattern", "1", "--blunders", "50"],
                           stdout=out, check=True)
        os.rename(path + ".part", path)
    return path


def peak_memory_kib(arguments):
    """The converter's peak resident memory, as GNU time reports it."""
    run = subprocess.run(["/usr/bin/time", "-f", "%M", objplot()] + arguments, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, check=True)
    return int(run.stderr.split()[-1])


def overview_pictures(sizes, runs):
    """-overview's conversion and drawing, medians of runs, on every core and on two; its memory."""
    ok = True
    shares = {}
    with tempfile.TemporaryDirectory(prefix="plots-overview-") as work:
        script = os.path.join(work, "script.gp")
        picture = os.path.join(work, "net.png")
        print("\n-overview (median seconds; converter on every core and on cores 0 and 1, then gnuplot):")
        for points in sizes:
            path = overview_net(points)
            times = {"all": [], "two": [], "gnuplot": []}
            for _ in range(runs):
                for cores, prefix in (("all", []), ("two", ["taskset", "-c", "0,1"])):
                    start = time.perf_counter()
                    with open(script, "wb") as out:
                        subprocess.run(prefix + [objplot(), "-overview", "-output", picture, path], stdout=out,
                                       check=True)
                    times[cores].append(time.perf_counter() - start)
                start = time.perf_counter()
                subprocess.run(["gnuplot", script], cwd=work, check=True, stderr=subprocess.DEVNULL)
                times["gnuplot"].append(time.perf_counter() - start)
            converting = statistics.median(times["all"])
            two = statistics.median(times["two"])
            drawing = statistics.median(times["gnuplot"])
            shares[points] = drawing
            overview = peak_memory_kib(["-overview", path])
            flagged = peak_memory_kib(["-worst", "20", "-legend", "-autoscale", path])
            print(f"  {points:9d} points  converting {converting:6.3f} (2 cores {two:6.3f})  drawing {drawing:6.3f}"
                  f"  total {converting + drawing:6.3f} (2 cores {two + drawing:6.3f})"
                  f"  peak {overview / 1024:7.1f} MiB (-worst 20 -legend -autoscale {flagged / 1024:7.1f} MiB,"
                  f" {overview * 1024 / points:5.1f} bytes a point)")
            target = {1_000_000: 0.5, 10_000_000: 2.0}.get(points)
            if target is not None:
                met = converting + drawing <= target
                print(f"target: -overview at {points} points {converting + drawing:.3f} s (at most {target}): "
                      f"{'met' if met else 'NOT MET'}")
                ok = ok and met
            # Both peak in the neighbour distances of -autoscale, which they share: equal but for
            # the noise of resident memory, a few hundred KiB.
            met = overview <= flagged * 1.005
            print(f"target: -overview's peak memory at {points} points within -worst 20 -legend -autoscale's "
                  f"(to 0.5 %): {'met' if met else 'NOT MET'}")
            ok = ok and met
    if len(shares) > 1:
        smallest, largest = min(shares), max(shares)
        ratio = shares[largest] / shares[smallest]
        print(f"target: gnuplot at {largest} points {ratio:.2f} x at {smallest} (at most 1.5): "
              f"{'met' if ratio <= 1.5 else 'NOT MET'}")
        ok = ok and ratio <= 1.5
    return ok


def time_to_picture(arguments, work, drop_label_lines=False):
    """Seconds of objplot's conversion and of gnuplot's drawing of the script it wrote, each.
    The reference's label lines are left out between the two, off the clock."""
    script = os.path.join(work, "script.gp")
    start = time.perf_counter()
    with open(script, "wb") as out:
        subprocess.run([objplot()] + arguments, stdout=out, check=True)
    converting = time.perf_counter() - start
    if drop_label_lines:
        with open(script, "rb") as f:
            kept = [line for line in f if not line.startswith(b"set label ")]
        with open(script, "wb") as f:
            f.writelines(kept)
    start = time.perf_counter()
    subprocess.run(["gnuplot", script], cwd=work, check=True, stderr=subprocess.DEVNULL)
    return converting, time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sizes", type=int, nargs="+", default=[10_000, 100_000, 1_000_000])
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--residual-points", type=int, default=1_000_000, help="0 for none")
    parser.add_argument("--overview-sizes", type=int, nargs="*", default=[100_000, 1_000_000, 10_000_000])
    options = parser.parse_args()
    flagged = ["-labels", "auto", "-worst", "5", "-color", "length", "-legend"]
    modes = [("reference", [], True), ("none", ["-labels", "none"], False), ("auto", ["-labels", "auto"], False),
             ("auto flagged", flagged, False), ("all", ["-labels", "all"], False), ("default", [], False)]
    drawn_alone = {"auto": "auto, drawn", "auto flagged": "flagged, drawn"}
    medians = {}
    with tempfile.TemporaryDirectory(prefix="plots-picture-") as work:
        for points in options.sizes:
            path = net(points)
            times = {name: [] for name, _, _ in modes}
            times.update({name: [] for name in drawn_alone.values()})
            for _ in range(options.runs):
                for name, arguments, drop in modes:
                    if name == "default" and points > DEFAULT_UP_TO:
                        continue
                    picture = os.path.join(work, "net.png")
                    converting, drawing = time_to_picture(arguments + ["-output", picture, path], work,
                                                          drop_label_lines=drop)
                    times[name].append(converting + drawing)
                    if name in drawn_alone:
                        times[drawn_alone[name]].append(drawing)
            medians[points] = {name: statistics.median(runs) for name, runs in times.items() if runs}
            reference = medians[points]["reference"]
            default = medians[points].get("default")
            print(f"\n{points} points ({options.runs} runs, median seconds):")
            for name, seconds in medians[points].items():
                to_default = f"{seconds / default:6.2f}" if default else "     -"
                print(f"  {name:10s} {seconds:9.3f} s   x reference {seconds / reference:6.2f}   x default {to_default}")
    ok = True
    for points, row in medians.items():
        if points < 100_000:
            continue
        for name, target in (("none", 2.0), ("auto", 2.5)):
            ratio = row[name] / row["reference"]
            verdict = "met" if ratio <= target else "NOT MET"
            print(f"target: {name} at {points} points {ratio:.2f} x the reference (at most {target}): {verdict}")
            ok = ok and ratio <= target
        for name, drawn in drawn_alone.items():
            ratio = row[name] / row[drawn]
            verdict = "met" if ratio <= 1.5 else "NOT MET"
            print(f"target: {name} at {points} points {ratio:.2f} x gnuplot drawing the same script (at most 1.5): "
                  f"{verdict}")
            ok = ok and ratio <= 1.5
    if options.residual_points > 0:
        residual_pictures(options.residual_points, options.runs)
    if options.overview_sizes:
        ok = overview_pictures(options.overview_sizes, options.runs) and ok
    if 100_000 in medians and 1_000_000 in medians:
        per_point = (medians[1_000_000]["all"] / 1_000_000) / (medians[100_000]["all"] / 100_000)
        verdict = "met" if per_point <= 1.5 else "NOT MET"
        print(f"target: all, time a point at 1000000 over that at 100000: {per_point:.2f} (at most 1.5): {verdict}")
        ok = ok and per_point <= 1.5
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
