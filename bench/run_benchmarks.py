#!/usr/bin/env python3
"""Whole-process benchmarks of objplot and imgplot against the floor of reading the file.

Builds nothing: run `cmake --workflow --preset bench` first (bench/run_benchmarks.sh does both).
Makes its input files once under build-bench/data with examples/make_examples.py, then, in one
run, alternates each program with bench's read_floor over the same file, output to /dev/null and
to a file, and prints medians, MB/s of input, the ratio program/floor run by run, and the peak
resident memory per record (from a file and through a pipe). With --startup it compares the
start-up on the two-record example with /bin/true; with --linearity it repeats the objplot
run on five million records and compares the time per input byte; with --stats it compares each
program with and without -stats, run by run (target: at most 5 % more); with --options it
times every option against the default run, input from a pipe against the same file, and
imgplot's points in one block against the same points in blocks of 500, and imgplot
-perimage -frame all over 200 000 images, each as the median of the ratios run by run.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build-bench")
DATA = os.path.join(BUILD, "data")
GENERATOR = os.path.join(ROOT, "examples", "make_examples.py")
TIME = "/usr/bin/time"
MiB = 1024 * 1024

TARGET_RATIO = {"objplot": 2.5, "imgplot": 4.0}
TARGET_BYTES_PER_RECORD = {"objplot": 40, "imgplot": 36}


def binary(name):
    for folder in ("objplot", "imgplot", "bench"):
        path = os.path.join(BUILD, folder, name)
        if os.path.exists(path):
            return path
    sys.exit(f"{name} is not built: run cmake --workflow --preset bench")


def data_file(kind, records):
    os.makedirs(DATA, exist_ok=True)
    path = os.path.join(DATA, f"{kind}_{records}.{kind}")
    if not os.path.exists(path):
        print(f"making {path} ...", flush=True)
        with open(path + ".part", "wb") as out:
            subprocess.run([sys.executable, GENERATOR, kind, str(records)], stdout=out, check=True)
        os.rename(path + ".part", path)
    return path


def timed(command, output):
    # The output of the run before is written back to the disk first, so that its write-back
    # does not fall into this run's time.
    os.sync()
    with open(output, "wb") as out:
        start = time.perf_counter()
        subprocess.run(command, stdout=out, stderr=subprocess.DEVNULL, check=True)
        return time.perf_counter() - start


def peak_bytes(command, through_pipe=None):
    """Peak resident memory of one run, by GNU time; through_pipe feeds that file on stdin."""
    report = os.path.join(BUILD, "peak.txt")
    measured = [TIME, "-f", "%M", "-o", report] + command
    if through_pipe:
        with open(through_pipe, "rb") as source:
            feeder = subprocess.Popen(["cat"], stdin=source, stdout=subprocess.PIPE)
            subprocess.run(measured, stdin=feeder.stdout, stdout=subprocess.DEVNULL, check=True)
            feeder.stdout.close()
            feeder.wait()
    else:
        subprocess.run(measured, stdout=subprocess.DEVNULL, check=True)
    with open(report) as f:
        return int(f.read().split()[-1]) * 1024


def compare(program, path, records, runs):
    size = os.path.getsize(path)
    floor = binary("read_floor")
    converter = binary(program)
    rows = []
    for output in ("/dev/null", os.path.join(BUILD, "out.gp")):
        floors, programs = [], []
        for _ in range(runs):
            floors.append(timed([floor, path], "/dev/null"))
            programs.append(timed([converter, path], output))
        ratios = [p / f for p, f in zip(programs, floors)]
        rows.append((output, floors, programs, ratios))
    throughput = size / statistics.median(rows[0][2])
    floor_throughput = size / statistics.median(rows[0][1])
    print(f"\n{program} on {os.path.basename(path)}: {records:,} records, {size / 1e6:.1f} MB")
    for output, floors, programs, ratios in rows:
        target = "/dev/null" if output == "/dev/null" else "a file"
        print(f"  to {target}: floor median {statistics.median(floors):.3f} s "
              f"({size / 1e6 / statistics.median(floors):.0f} MB/s), {program} median "
              f"{statistics.median(programs):.3f} s ({size / 1e6 / statistics.median(programs):.0f} MB/s)")
        print(f"    ratio run by run: {' '.join(f'{r:.2f}' for r in ratios)}; "
              f"median {statistics.median(ratios):.2f} (target {TARGET_RATIO[program]})")
    for label, pipe in (("from the file", None), ("through a pipe", path)):
        peak = peak_bytes([converter, "/dev/stdin" if pipe else path], pipe)
        per_record = (peak - 16 * MiB) / records
        print(f"  peak memory {label}: {peak / MiB:.1f} MiB, {per_record:.1f} bytes a record above "
              f"16 MiB (target {TARGET_BYTES_PER_RECORD[program]})")
    return statistics.median(rows[0][3]), throughput, floor_throughput


def startup(runs):
    example = os.path.join(BUILD, "pts.opa")
    with open(example, "w") as f:
        f.write("P1 100 200 0 0 0 0 1 a 0 0 0 b 0 0 0\nP2 300 400 0 0 0 0 3 a 0 0 0 b 0.01 -0.02 0.005\nstop-dep\n")
    true_times, program_times = [], []
    for _ in range(runs):
        true_times.append(timed(["/bin/true"], "/dev/null"))
        program_times.append(timed([binary("objplot"), example], "/dev/null"))
    ratio = statistics.median(program_times) / statistics.median(true_times)
    print(f"\nstart-up on the two-record example: /bin/true median {statistics.median(true_times) * 1e3:.2f} ms, "
          f"objplot median {statistics.median(program_times) * 1e3:.2f} ms, ratio {ratio:.2f} (target 1.3)")


def statistics_cost(program, path, runs):
    """The time -stats adds, as the median of the ratios of runs alternating with and without."""
    converter = binary(program)
    ratios = []
    for _ in range(runs):
        plain = timed([converter, path], "/dev/null")
        with_statistics = timed([converter, "-stats", path], "/dev/null")
        ratios.append(with_statistics / plain)
    median = statistics.median(ratios)
    print(f"\n-stats on {program} {os.path.basename(path)}: with / without run by run "
          f"{' '.join(f'{r:.3f}' for r in ratios)}; median {median:.3f} ({100 * (median - 1):+.1f} %, target +5 %)")


OPTION_RUNS = {
    "objplot": [["-labels", "auto"], ["-labels", "none"], ["-legend"], ["-autoscale"], ["-stats"],
                ["-autoscale", "-legend", "-stats"], ["-worst", "5"], ["-threshold", "5"], ["-color", "length"],
                ["-summary"], ["-density"], ["-grid", "40"], ["-overview"]],
    "imgplot": [["-perimage", "-output", "PICS/p.png"], ["-perimage", "-legend", "-autoscale", "-output", "PICS/p.png"],
                ["-legend"], ["-autoscale"], ["-stats"], ["-autoscale", "-legend", "-stats"], ["-worst", "5"],
                ["-threshold", "3"], ["-color", "image"], ["-grid", "20"], ["-sheet"], ["-summary"], ["-density"],
                ["-overview"], ["-overview", "-perimage", "-output", "PICS/p.png"]],
}


def ratio_runs(runs, plain, other):
    """The median of other / plain, the two shell commands run alternating."""
    ratios = []
    for _ in range(runs):
        times = []
        for command in (plain, other):
            start = time.perf_counter()
            subprocess.run(command, shell=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
            times.append(time.perf_counter() - start)
        ratios.append(times[1] / times[0])
    return statistics.median(ratios)


def pipe_steadiness(program, converter, path, runs=11):
    """A program reading a pipe against the pipe itself (cat | cat): the median and the slowest
    of the runs, alternating, each as a ratio to the pipe's median (target: both within 1.2)."""
    times = {"pipe": [], "program": []}
    for _ in range(runs):
        for name, command in (("pipe", f"cat {path} | cat > /dev/null"),
                              ("program", f"cat {path} | {converter} /dev/stdin > /dev/null")):
            start = time.perf_counter()
            subprocess.run(command, shell=True, stderr=subprocess.DEVNULL, check=True)
            times[name].append(time.perf_counter() - start)
    floor = statistics.median(times["pipe"])
    print(f"  {program} from a pipe against cat | cat ({runs} runs): median {statistics.median(times['program']) / floor:.2f}, "
          f"slowest {max(times['program']) / floor:.2f} (cat | cat {floor * 1e3:.0f} ms, its slowest "
          f"{max(times['pipe']) / floor:.2f}; target 1.2)")


def option_costs(runs, records):
    """Each option, a pipe and one long block, as ratios to the default run on the same input."""
    pictures = os.path.join(BUILD, "pictures")
    os.makedirs(pictures, exist_ok=True)
    inputs = {"objplot": data_file("opa", records), "imgplot": data_file("res", records)}
    for program, path in inputs.items():
        converter = binary(program)
        plain = f"{converter} {path}"
        print(f"\n{program} on {os.path.basename(path)}: time as a ratio to the default run (median of {runs})")
        for options in OPTION_RUNS[program]:
            arguments = " ".join(o.replace("PICS", pictures) for o in options)
            print(f"  {' '.join(options):45} {ratio_runs(runs, plain, f'{converter} {arguments} {path}'):.2f}")
        print(f"  {'from a pipe':45} {ratio_runs(runs, plain, f'cat {path} | {converter} /dev/stdin'):.2f}")
        pipe_steadiness(program, converter, path)
    one_block = os.path.join(DATA, f"res_{records}_one_block.res")
    in_blocks = os.path.join(DATA, f"res_{records}_blocks_of_500.res")
    for path, per_image in ((one_block, records), (in_blocks, 500)):
        if not os.path.exists(path):
            with open(path + ".part", "wb") as out:
                subprocess.run([sys.executable, GENERATOR, "res", str(records), "--per-image", str(per_image)],
                               stdout=out, check=True)
            os.rename(path + ".part", path)
    converter = binary("imgplot")
    print(f"\nimgplot, {records:,} points in one block against blocks of 500: "
          f"{ratio_runs(runs, f'{converter} {in_blocks}', f'{converter} {one_block}'):.2f}")
    # A picture of each of 200 000 images framed by the largest image area: one pass over the
    # images for all pictures, not one for each.
    many_images = os.path.join(DATA, "res_200000_images.res")
    if not os.path.exists(many_images):
        with open(many_images + ".part", "wb") as out:
            subprocess.run([sys.executable, GENERATOR, "res", "400000", "--per-image", "2"], stdout=out, check=True)
        os.rename(many_images + ".part", many_images)
    framed = f"{converter} -perimage -frame all -output {pictures}/p.png {many_images}"
    print(f"imgplot -perimage -frame all, 200,000 images of 2 points, against the default run: "
          f"{ratio_runs(runs, f'{converter} {many_images}', framed):.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--records", type=int, default=1_000_000, help="OPA records (default a million)")
    parser.add_argument("--runs", type=int, default=5, help="runs of each program and the floor")
    parser.add_argument("--startup", action="store_true", help="also compare the start-up with /bin/true")
    parser.add_argument("--linearity", action="store_true", help="also run objplot on five times the records")
    parser.add_argument("--stats", action="store_true", help="also compare each program with and without -stats")
    parser.add_argument("--options", action="store_true",
                        help="also time every option, a pipe and one long block against the default run")
    options = parser.parse_args()
    print(f"machine: {len(os.sched_getaffinity(0))} usable cores of {os.cpu_count()}; {options.runs} runs each, "
          "alternating with the floor")

    opa = data_file("opa", options.records)
    # A residual file of about the same size: its records are about a third as long.
    res_points = options.records * os.path.getsize(opa) // max(1, os.path.getsize(data_file("res", 1000)) * 1000)
    res = data_file("res", res_points)
    ratio_1, throughput_1, floor_1 = compare("objplot", opa, options.records, options.runs)
    compare("imgplot", res, res_points, options.runs)
    if options.startup:
        startup(max(200, options.runs * 40))
    if options.stats:
        statistics_cost("objplot", opa, max(options.runs, 9))
        statistics_cost("imgplot", data_file("res", options.records), max(options.runs, 9))
    if options.options:
        option_costs(max(options.runs, 5), options.records)
    if options.linearity:
        big = options.records * 5
        ratio_5, throughput_5, floor_5 = compare("objplot", data_file("opa", big), big, options.runs)
        # Linear cost means the same time per input byte at both sizes. The ratio to the floor
        # shows it only where the floor is linear itself, which one that holds the whole file in
        # a string that doubles is not at this size: its time per byte is printed beside it.
        print(f"\nlinearity: objplot's time per input byte at {big:,} records against {options.records:,}: "
              f"{100 * (throughput_1 / throughput_5 - 1):+.1f}% (target within 10%)")
        print(f"  ratio to the floor {ratio_5:.2f} against {ratio_1:.2f}: {100 * (ratio_5 / ratio_1 - 1):+.1f}%; "
              f"the floor's own time per byte {100 * (floor_1 / floor_5 - 1):+.1f}%")


if __name__ == "__main__":
    main()
