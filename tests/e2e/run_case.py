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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, choices=sorted(PROGRAM_TEXTS))
    parser.add_argument("--binary", required=True)
    parser.add_argument("case")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="plots-e2e-") as work:
        ok, _, _ = run_case(os.path.abspath(options.case), options.program,
                            os.path.abspath(options.binary), work)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
