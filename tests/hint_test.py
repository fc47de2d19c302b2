#!/usr/bin/env python3
"""Runs each program with its standard error on a pseudo-terminal, as a user at a terminal
runs it, and checks the hint a slow picture gets: one line after the script where gnuplot
would draw for long, none with -quiet, none where the picture is quick, and none at all where
standard error is a pipe, whose bytes stay what they always were. The script is the same in
every case.

  hint_test.py OBJPLOT IMGPLOT
"""

import os
import pty
import select
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLES = os.path.join(HERE, "..", "examples", "make_examples.py")

LABELS_HINT = (b"objplot: hint: 20001 names as labels take gnuplot many minutes; "
               b"-labels auto or -overview draws this net in seconds\r\n")
MARKS_HINT = b"imgplot: hint: 500002 symbols and vectors take gnuplot long to draw; -overview draws them in seconds\r\n"

# (program, input, options, the hint on a terminal)
CASES = [
    ("objplot", "net.opa", [], LABELS_HINT),
    ("objplot", "net.opa", ["-quiet"], b""),
    ("objplot", "net.opa", ["-labels", "none"], b""),  # 20001 symbols and 12000-odd vectors: quick
    ("objplot", "net.opa", ["-overview"], b""),
    ("objplot", "small.opa", [], b""),
    ("imgplot", "images.res", [], MARKS_HINT),
    ("imgplot", "images.res", ["-perimage", "-quiet"], b""),
    ("imgplot", "images.res", ["-density"], b""),
    # Coordinates counted from the image's corner: 30 of the 40 lie outside a frame about the centre.
    ("imgplot", "corner.res", [], b"imgplot: hint: 30 points lie outside the frame drawn; "
                                  b"-frame data or -origin corner draws them\r\n"),
    ("imgplot", "corner.res", ["-origin", "corner"], b""),
    ("imgplot", "corner.res", ["-frame", "data"], b""),
    ("imgplot", "corner.res", ["-quiet"], b""),
]

# An image of 4000 by 2000 whose points count from its corner: 10 in each quarter of the area.
CORNER = "img 4000 2000\n" + "".join(
    f"p{i} {1000 + 2000 * (i % 2) + i:.1f} {500 + 1000 * (i // 2 % 2) + i:.1f} 0.5 -0.5\n" for i in range(40)
) + "stop-dep\n"


def run_on_terminal(command, cwd):
    """Standard output to a file, standard error to a pseudo-terminal: (script, what the terminal shows)."""
    main, side = pty.openpty()
    with tempfile.TemporaryFile() as script:
        process = subprocess.Popen(command, cwd=cwd, stdout=script, stderr=side, stdin=subprocess.DEVNULL)
        os.close(side)
        shown = b""
        while True:
            ready, _, _ = select.select([main], [], [], 60)
            if not ready:
                break
            try:
                chunk = os.read(main, 65536)
            except OSError:  # the terminal's other side closed
                break
            if not chunk:
                break
            shown += chunk
        status = process.wait()
        os.close(main)
        script.seek(0)
        return status, script.read(), shown


def main():
    binaries = {"objplot": sys.argv[1], "imgplot": sys.argv[2]}
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        for name, arguments in [("net.opa", ["opa", "20001"]), ("small.opa", ["opa", "50"]),
                                ("images.res", ["res", "250001"])]:
            with open(os.path.join(work, name), "wb") as out:
                subprocess.run([sys.executable, EXAMPLES] + arguments, stdout=out, check=True)
        with open(os.path.join(work, "corner.res"), "w") as out:
            out.write(CORNER)
        for program, input_name, options, expected in CASES:
            command = [binaries[program]] + options + [input_name]
            status, script, shown = run_on_terminal(command, work)
            piped = subprocess.run(command, cwd=work, capture_output=True)
            label = " ".join([program] + options)
            if status != 0 or piped.returncode != 0:
                print(f"--- {label}: exit status {status} on a terminal, {piped.returncode} in a pipe")
                failures += 1
                continue
            if shown != expected:
                print(f"--- {label}: the terminal shows {shown!r}, not {expected!r}")
                failures += 1
            if piped.stderr != b"":
                print(f"--- {label}: standard error in a pipe is {piped.stderr!r}, not empty")
                failures += 1
            if piped.stdout != script:
                print(f"--- {label}: the script differs between a terminal and a pipe")
                failures += 1
    print("all cases pass" if failures == 0 else f"{failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
