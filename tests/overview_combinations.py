#!/usr/bin/env python3
"""Draws -density, -grid and -overview in every combination with the options they meet, on every
terminal, with real gnuplot: each script must be drawn with exit status 0 and not one word on
standard error, and every picture it names must be written.

  overview_combinations.py OBJPLOT IMGPLOT

Without gnuplot the test is skipped (exit status 77), except under CI.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLES = os.path.join(HERE, "..", "examples")
TERMINALS = ["png", "eps", "svg", "pdf", "pngcairo"]

OBJPLOT = [
    ["-density"],
    ["-density", "-legend", "-stats"],
    ["-grid", "7", "-legend"],
    ["-overview"],
    ["-overview", "-worst", "3", "-threshold", "20", "-color", "length"],
    ["-overview", "-summary", "-labels", "auto"],
    ["-overview", "-around", "N000010", "400"],
    ["-vscale", "100000", "-overview", "-window", "0", "0", "1e9", "1e9"],
    ["-color", "direction", "-legend", "-autoscale", "-labels", "none"],
    ["-color", "direction", "-grid", "6", "-summary"],
    ["-overview", "-color", "direction"],
]
IMGPLOT = [
    ["-density"],
    ["-density", "-grid", "6", "-legend", "-color", "image"],
    ["-overview"],
    ["-overview", "-perimage"],
    ["-overview", "-sheet", "-summary"],
    ["-overview", "-frame", "data", "-unit", "px", "-threshold", "3"],
    ["-density", "-sheet", "-color", "length", "-legend"],
    ["-color", "direction", "-legend", "-perimage"],
    ["-color", "direction", "-sheet", "-fit", "-summary", "-autoscale"],
    ["-fit", "-origin", "corner", "-frame", "data", "-legend"],
    ["-point", "32469", "-legend"],
    ["-overview", "-color", "direction", "-sheet"],
    ["-grid", "5", "-color", "direction", "-legend", "-order", "rms", "-sheet", "-ydown"],
]


def pictures(script):
    return [m.decode() for m in re.findall(rb"^set output '([^']*)'$", script, re.M)]


def main():
    if shutil.which("gnuplot") is None:
        if os.environ.get("CI") == "true":
            print("gnuplot is not installed, and CI must draw every combination")
            return 1
        print("gnuplot is not installed: skipped")
        return 77
    binaries = {"objplot": sys.argv[1], "imgplot": sys.argv[2]}
    failures = 0
    runs = 0
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "net.opa"), "wb") as out:
            subprocess.run([sys.executable, os.path.join(EXAMPLES, "make_examples.py"), "opa", "3000", "--pattern",
                            "1", "--blunders", "5"], stdout=out, check=True)
        # More control and tie points than are drawn as symbols over the image.
        with open(os.path.join(work, "many.opa"), "wb") as out:
            subprocess.run([sys.executable, os.path.join(EXAMPLES, "make_examples.py"), "opa", "20000"], stdout=out,
                           check=True)
        shutil.copy(os.path.join(EXAMPLES, "images_pattern.res"), work)
        cases = [("objplot", options, "net.opa", terminal) for options in OBJPLOT for terminal in TERMINALS]
        cases += [("imgplot", options, "images_pattern.res", terminal) for options in IMGPLOT for terminal in TERMINALS]
        cases += [("objplot", ["-overview"], "many.opa", "png")]
        for program, options, input_name, terminal in cases:
            runs += 1
            label = " ".join([program] + options + ["-term", terminal, input_name])
            run = subprocess.run([binaries[program]] + options + ["-term", terminal, input_name], cwd=work,
                                 capture_output=True)
            if run.returncode != 0:
                print(f"--- {label}: exit status {run.returncode}: {run.stderr.decode(errors='replace')}")
                failures += 1
                continue
            script = os.path.join(work, "script.gp")
            with open(script, "wb") as f:
                f.write(run.stdout)
            names = pictures(run.stdout)
            for name in names:
                if os.path.exists(os.path.join(work, name)):
                    os.remove(os.path.join(work, name))
            drawn = subprocess.run(["gnuplot", script], cwd=work, capture_output=True)
            missing = [name for name in names if not os.path.exists(os.path.join(work, name))]
            if drawn.returncode != 0 or drawn.stderr or missing or not names:
                print(f"--- {label}: gnuplot status {drawn.returncode}, said {drawn.stderr.decode(errors='replace')!r},"
                      f" pictures missing {missing}")
                failures += 1
    print(f"{runs} combinations drawn, {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
