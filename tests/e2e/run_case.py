#!/usr/bin/env python3
"""Runs one end-to-end case: the built program over a case folder, compared byte for byte.

A case folder holds:
  args            the arguments, one a line (no file: the program name alone)
  files/          copied into a fresh working folder, where the program runs
  stdout          the expected standard output (no file: empty)
  stderr          the expected standard error (no file: empty), or
  stderr.pattern  a regular expression the whole of standard error must match
  status          the expected exit status (no file: 0)
  stdout.target   "full" (/dev/full) or "closed" in place of a pipe to the runner

With --render, a case whose run writes a script is then rendered by real gnuplot from a file,
as a user would run it: gnuplot must end with status 0, write nothing to standard error but the
known harmless warnings, and leave the picture the script names, a PNG or EPS file by its first
bytes. Without gnuplot the render test is skipped (exit status 77), except under CI.

Cases under shared/ run against both programs; in them {program}, {placeholder},
{cannot_open} and {version} stand for that program's own texts, and {usage} for its usage
text (tests/e2e/usage.PROGRAM).
"""

import argparse
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile

PROGRAM_TEXTS = {
    "objplot": {
        "placeholder": "opa-file",
        "cannot_open": "Cannot open input object coords. file:",
        "version": "version 0.3.0 (03/2008)",
    },
    "imgplot": {
        "placeholder": "res-file",
        "cannot_open": "Cannot open input image point residuals file:",
        "version": "version 0.1.0 (03/2008)",
    },
}

HERE = os.path.dirname(os.path.abspath(__file__))


def read_bytes(path, default=b""):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return default


def substitute(data, program):
    texts = dict(PROGRAM_TEXTS[program], program=program)
    texts["usage"] = read_bytes(os.path.join(HERE, "usage." + program)).decode()
    for key, value in texts.items():
        data = data.replace(("{" + key + "}").encode(), value.encode())
    return data


def show_difference(what, expected, actual):
    print(f"--- {what} differs")
    lines = difflib.unified_diff(
        expected.decode("latin-1").splitlines(keepends=True),
        actual.decode("latin-1").splitlines(keepends=True),
        "expected", "actual")
    sys.stdout.writelines(line if line.endswith("\n") else line + "\n" for line in lines)


def run_case(case, program, binary, work):
    files = os.path.join(case, "files")
    if os.path.isdir(files):
        shutil.copytree(files, work, dirs_exist_ok=True, symlinks=True)
    args_path = os.path.join(case, "args")
    args = []
    if os.path.exists(args_path):
        text = substitute(read_bytes(args_path), program)
        args = text.split(b"\n")
        if text.endswith(b"\n"):
            args.pop()
    target = read_bytes(os.path.join(case, "stdout.target")).decode().strip()

    stdout_file = None
    pass_fds = ()
    preexec = None
    if target == "full":
        stdout_file = open("/dev/full", "wb")
    elif target == "closed":
        preexec = lambda: os.close(1)
    elif target:
        raise SystemExit(f"unknown stdout.target {target!r}")
    result = subprocess.run(
        [binary] + args, cwd=work, stdin=subprocess.DEVNULL,
        stdout=stdout_file if stdout_file else subprocess.PIPE, stderr=subprocess.PIPE,
        preexec_fn=preexec, pass_fds=pass_fds, timeout=120)
    if stdout_file:
        stdout_file.close()
    actual_stdout = result.stdout or b""

    ok = True
    expected_status = int(read_bytes(os.path.join(case, "status"), b"0"))
    if result.returncode != expected_status:
        print(f"--- exit status {result.returncode}, expected {expected_status}")
        ok = False
    expected_stdout = substitute(read_bytes(os.path.join(case, "stdout")), program)
    if actual_stdout != expected_stdout:
        show_difference("standard output", expected_stdout, actual_stdout)
        ok = False
    pattern_path = os.path.join(case, "stderr.pattern")
    if os.path.exists(pattern_path):
        pattern = substitute(read_bytes(pattern_path), program)
        if not re.fullmatch(pattern, result.stderr):
            print(f"--- standard error {result.stderr!r} does not match {pattern!r}")
            ok = False
    else:
        expected_stderr = substitute(read_bytes(os.path.join(case, "stderr")), program)
        if result.stderr != expected_stderr:
            show_difference("standard error", expected_stderr, result.stderr)
            ok = False
    return ok, result, actual_stdout


# What gnuplot may say without anything being wrong: the two vector sources of an OPA file
# without class-3 points are empty.
HARMLESS_GNUPLOT_WARNINGS = [re.compile(rb'^"script\.gp" line \d+: warning: Skipping data file with no valid points$')]
PICTURE_MAGIC = {b"png": b"\x89PNG\r\n\x1a\n", b"eps": b"%!PS-Adobe"}
SKIPPED = 77


def picture_name(script):
    """The file the script's output line names, its quotes undone."""
    for line in script.split(b"\n"):
        if line.startswith(b"set output '") and line.endswith(b"'"):
            return line[len(b"set output '"):-1].replace(b"'.\"'\".'", b"'")
    return None


def render(script, work):
    gnuplot = shutil.which("gnuplot")
    if gnuplot is None:
        if os.environ.get("CI") == "true":
            print("--- gnuplot is not installed, and CI must render every script")
            return False
        print("gnuplot is not installed: render test skipped (apt-get install gnuplot-nox)")
        sys.exit(SKIPPED)
    name = picture_name(script)
    if name is None:
        print("--- the script names no picture")
        return False
    picture = os.path.join(work.encode(), name)
    if os.path.lexists(picture):
        os.remove(picture)
    with open(os.path.join(work, "script.gp"), "wb") as f:
        f.write(script)
    result = subprocess.run([gnuplot, "script.gp"], cwd=work, stdin=subprocess.DEVNULL,
                            capture_output=True, timeout=120)
    ok = True
    if result.returncode != 0:
        print(f"--- gnuplot ended with status {result.returncode}")
        ok = False
    for line in result.stderr.splitlines():
        if line.strip() and not any(p.match(line) for p in HARMLESS_GNUPLOT_WARNINGS):
            print(f"--- gnuplot said: {line.decode('latin-1')}")
            ok = False
    kind = b"eps" if script.startswith(b"set term postscript eps\n") else b"png"
    if not name.endswith(b"." + kind):
        print(f"--- the picture {name!r} is not named .{kind.decode()}")
        ok = False
    try:
        with open(picture, "rb") as f:
            head = f.read(16)
        if not head.startswith(PICTURE_MAGIC[kind]):
            print(f"--- the picture {name!r} is not a {kind.decode()} file: {head!r}")
            ok = False
    except FileNotFoundError:
        print(f"--- gnuplot left no picture {name!r}")
        ok = False
    return ok


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, choices=sorted(PROGRAM_TEXTS))
    parser.add_argument("--binary", required=True)
    parser.add_argument("--render", action="store_true", help="also render the script in gnuplot")
    parser.add_argument("case")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="plots-e2e-") as work:
        ok, result, script = run_case(os.path.abspath(options.case), options.program,
                                      os.path.abspath(options.binary), work)
        if options.render:
            if result.returncode != 0 or not script:
                print("--- the case writes no script to render")
                ok = False
            elif ok:
                ok = render(script, work)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
