#!/usr/bin/env python3
"""Checks that a picture's panel holds the key, the reference vector and the colour box clear of
the graph whatever font gnuplot finds for its texts: each layout is drawn by gnuplot once with
only DejaVu fonts and once with only Liberation fonts (what fontconfig offers for "arial" on a
bare machine and on most desktops), and the graph that gnuplot drew (its GPVAL_TERM_ edges) must
end where the panel's parts begin.

  layout_fonts.py BUILD_FOLDER

Without gnuplot or either font the test is skipped (exit status 77), except under CI.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EXAMPLES = os.path.join(ROOT, "examples")
FONT_FOLDERS = {"DejaVu": "/usr/share/fonts/truetype/dejavu", "Liberation": "/usr/share/fonts/truetype/liberation"}

# (program, arguments, input): layouts with a panel on the right or below.
CASES = [
    ("objplot", ["-legend", "-autoscale", "-labels", "none"], "net_2000_blunders.opa"),
    ("objplot", ["-color", "length", "-legend"], "survey_net.opa"),
    ("objplot", ["-labels", "all", "-legend", "-worst", "3"], "survey_net.opa"),
    ("objplot", ["-color", "length", "-legend", "-term", "svg"], "survey_net.opa"),
    ("objplot", ["-color", "length", "-legend", "-term", "pngcairo"], "survey_net.opa"),
    ("objplot", ["-color", "length", "-legend", "-term", "pdf"], "survey_net.opa"),
    ("objplot", ["-color", "length", "-legend", "-term", "eps"], "survey_net.opa"),
    ("imgplot", ["-legend", "-autoscale"], "images.res"),
    ("imgplot", ["-color", "length", "-legend", "-worst", "3"], "images.res"),
    ("imgplot", ["-grid", "5", "-legend"], "lens_distortion.res"),
    ("imgplot", ["-color", "image", "-legend", "-term", "svg"], "images.res"),
]

GRAPH_PRINT = ('print sprintf("GRAPH %.6g %.6g %.6g %.6g %.6g %.6g %.6g", GPVAL_TERM_XMIN, GPVAL_TERM_XMAX, '
               'GPVAL_TERM_YMIN, GPVAL_TERM_YMAX, GPVAL_TERM_XSIZE, GPVAL_TERM_YSIZE, GPVAL_TERM_SCALE)\n')


def skip(reason):
    if os.environ.get("CI") == "true":
        print(f"{reason}, and CI must check the layouts under both fonts")
        sys.exit(1)
    print(f"{reason}: layout check under both fonts skipped")
    sys.exit(77)


def font_config(folder, name, font_folder):
    path = os.path.join(folder, f"{name}.conf")
    with open(path, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
                f"  <dir>{font_folder}</dir>\n  <cachedir>{folder}/cache-{name}</cachedir>\n"
                '  <include ignore_missing="yes">/etc/fonts/conf.d</include>\n</fontconfig>\n')
    return path


def panel_parts(script):
    """The screen rectangles (left, bottom, right, top) of the panel's parts: the reference
    vector's tail and the colour box."""
    parts = []
    for match in re.finditer(r"^set arrow from screen ([-\d.e+]+), screen ([-\d.e+]+) rto", script, re.M):
        x, y = float(match.group(1)), float(match.group(2))
        parts.append((x, y, x, y))
    for match in re.finditer(r"^set colorbox (?:horizontal )?user origin screen ([-\d.e+]+), screen ([-\d.e+]+) "
                             r"size screen ([-\d.e+]+), screen ([-\d.e+]+)", script, re.M):
        x, y, width, height = (float(g) for g in match.groups())
        parts.append((x, y, x + width, y + height))
    return parts


def main():
    build = os.path.abspath(sys.argv[1])
    gnuplot = shutil.which("gnuplot")
    if gnuplot is None:
        skip("gnuplot is not installed")
    for name, folder in FONT_FOLDERS.items():
        if not os.path.isdir(folder):
            skip(f"the {name} fonts are not installed ({folder})")
    failures = []
    with tempfile.TemporaryDirectory() as work:
        configs = {name: font_config(work, name, folder) for name, folder in FONT_FOLDERS.items()}
        for program, arguments, example in CASES:
            shutil.copy(os.path.join(EXAMPLES, example), work)
            run = subprocess.run([os.path.join(build, program, program)] + arguments + [example], cwd=work,
                                 capture_output=True, check=True)
            script = run.stdout.decode("latin-1")
            parts = panel_parts(script)
            if not parts:
                failures.append(f"{program} {' '.join(arguments)}: no reference vector or colour box laid out")
                continue
            with open(os.path.join(work, "script.gp"), "w", encoding="latin-1") as f:
                f.write(script + GRAPH_PRINT)
            for font, config in configs.items():
                drawn = subprocess.run([gnuplot, "script.gp"], cwd=work, capture_output=True, timeout=120,
                                       env=dict(os.environ, FONTCONFIG_FILE=config))
                printed = re.search(rb"GRAPH (\S+) (\S+) (\S+) (\S+) (\S+) (\S+) (\S+)", drawn.stderr)
                if drawn.returncode != 0 or printed is None:
                    failures.append(f"{program} {' '.join(arguments)} with {font}: gnuplot failed: {drawn.stderr[-300:]}")
                    continue
                x_min, x_max, y_min, y_max, x_size, y_size, scale = (float(v) for v in printed.groups())
                width, height = x_size / scale, y_size / scale
                # The graph as gnuplot drew it, as shares of the picture, less a pixel (or point)
                # of rounding on every side.
                graph = (x_min / width + 1.5 / width, y_min / height + 1.5 / height, x_max / width - 1.5 / width,
                         y_max / height - 1.5 / height)
                for left, bottom, right, top in parts:
                    if left < graph[2] and right > graph[0] and bottom < graph[3] and top > graph[1]:
                        failures.append(f"{program} {' '.join(arguments)} with {font}: the graph covers "
                                        f"{graph[0]:.4f}..{graph[2]:.4f} x {graph[1]:.4f}..{graph[3]:.4f}; a part of "
                                        f"the panel stands at {left:.4f}..{right:.4f} x {bottom:.4f}..{top:.4f}")
    for failure in failures:
        print(failure)
    print(f"{len(CASES) * len(FONT_FOLDERS)} layouts drawn, {len(failures)} with the panel inside the graph")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
