#!/usr/bin/env python3
"""Runs one end-to-end case: the built program over a case folder, compared byte for byte.

A case folder holds:
  args            the arguments, one on each line (no file: the program name alone), or
  args.json       the arguments as a JSON list of strings, for arguments that hold line ends
  files/          copied into a fresh working folder, where the program runs
  stdout          the expected standard output (no file: empty)
  stderr          the expected standard error (no file: empty), or
  stderr.pattern  a regular expression the whole of standard error must match
  status          the expected exit status (no file: 0)
  stdout.target   "full" (/dev/full) or "closed" in place of a pipe to the runner, or
                  "nonblocking": a pipe set O_NONBLOCK that the runner starts to read late
  peak_memory_mib a bound on the program's peak resident memory tighter than the general one
  address_space_mib  the program runs with its address space limited to this many MiB, as
                  `ulimit -v` does; skipped (exit status 77) with --sanitized, whose runtime
                  reserves far more
  render.warnings further gnuplot warnings that are expected when the script is rendered, one
                  a line (extreme values give some)
  generate.json   inputs and expected outputs too large to keep, made when the case runs:
                  {"files": {NAME: PARTS}, "fifo": {NAME: PARTS}, "stdout": PARTS, "stderr": PARTS}
                  where PARTS is a list of [text], [text, count] (text repeated) or
                  ["numbered", text, count] (text repeated with {n} counting from 1, or
                  from the number given fourth). A "fifo"
                  input is a named pipe the runner writes to while the program reads it.

With --check-memory, the program's peak resident memory must stay within four times the size
of its input files plus 16 MiB.

With --render, a case whose run writes a script is then rendered by real gnuplot from a file,
as a user would run it: gnuplot must end with status 0, write nothing to standard error but the
known harmless warnings, and leave every picture the script names (one a "set output" line),
a PNG, EPS, SVG or PDF file by its first bytes as the terminal line says, named with that
terminal's extension unless the case names it with -output; an svg picture must be well-formed
XML, as xmllint reads it. gnuplot's warning of an empty block of data is harmless only for a
case of the first options alone (-pointsize, -offset, -vscale, -term png or eps), which write
one for an input without points. Without gnuplot the render test is skipped (exit status 77), except
under CI.

Cases under shared/ run against both programs; in them {program}, {placeholder},
{cannot_open} and {version} stand for that program's own texts, and {usage} for its usage
text (tests/e2e/usage.PROGRAM).
"""

import argparse
import difflib
import json
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import threading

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
TIME = "/usr/bin/time"  # GNU time, for the peak resident memory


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


def expand(parts):
    """The bytes a generate.json PARTS list stands for."""
    chunks = []
    for part in parts:
        if part[0] == "numbered":
            text, count = part[1], part[2]
            first = part[3] if len(part) > 3 else 1
            chunks.extend(text.replace("{n}", str(n)).encode("latin-1") for n in range(first, first + count))
        else:
            chunks.append(part[0].encode("latin-1") * (part[1] if len(part) > 1 else 1))
    return b"".join(chunks)


def feed_fifo(path, data):
    """Creates a named pipe and writes data into it from a thread, as a producer would."""
    os.mkfifo(path)

    def write():
        try:
            with open(path, "wb") as fifo:  # blocks until the program opens it
                for at in range(0, len(data), 65536):
                    fifo.write(data[at:at + 65536])
        except BrokenPipeError:
            pass
    thread = threading.Thread(target=write, daemon=True)
    thread.start()
    return thread


class LateReader:
    """Reads a pipe from a thread that starts only after a while, so that the pipe fills."""

    def __init__(self, fd):
        self.fd = fd
        self.data = []
        self.thread = threading.Thread(target=self.read, daemon=True)
        self.thread.start()

    def read(self):
        threading.Event().wait(0.3)
        with os.fdopen(self.fd, "rb") as pipe:
            for chunk in iter(lambda: pipe.read(65536), b""):
                self.data.append(chunk)

    def finish(self):
        self.thread.join(timeout=60)
        return b"".join(self.data)


def show_difference(what, expected, actual):
    print(f"--- {what} differs")
    lines = difflib.unified_diff(
        expected.decode("latin-1").splitlines(keepends=True),
        actual.decode("latin-1").splitlines(keepends=True),
        "expected", "actual")
    sys.stdout.writelines(line if line.endswith("\n") else line + "\n" for line in lines)


def input_size(work):
    total = 0
    for folder, _, names in os.walk(work):
        for name in names:
            path = os.path.join(folder, name)
            if os.path.isfile(path):
                total += os.path.getsize(path)
    return total


def run_case(case, program, binary, work, check_memory=False):
    files = os.path.join(case, "files")
    if os.path.isdir(files):
        shutil.copytree(files, work, dirs_exist_ok=True, symlinks=True)
    generated = {}
    if os.path.exists(os.path.join(case, "generate.json")):
        with open(os.path.join(case, "generate.json")) as f:
            generated = json.load(f)
    for name, parts in generated.get("files", {}).items():
        with open(os.path.join(work, name), "wb") as f:
            f.write(expand(parts))
    size = input_size(work)
    feeders = []
    for name, parts in generated.get("fifo", {}).items():
        data = expand(parts)
        size += len(data)
        feeders.append(feed_fifo(os.path.join(work, name), data))
    args_path = os.path.join(case, "args")
    args = []
    if os.path.exists(args_path + ".json"):
        with open(args_path + ".json") as f:
            args = [substitute(arg.encode("latin-1"), program) for arg in json.load(f)]
    elif os.path.exists(args_path):
        text = substitute(read_bytes(args_path), program)
        args = text.split(b"\n")
        if text.endswith(b"\n"):
            args.pop()
    target = read_bytes(os.path.join(case, "stdout.target")).decode().strip()

    stdout_file = None
    preparations = []
    late_reader = None
    if target == "full":
        stdout_file = open("/dev/full", "wb")
    elif target == "nonblocking":
        read_end, write_end = os.pipe()
        os.set_blocking(write_end, False)  # shared with the program, as another program may leave it
        stdout_file = os.fdopen(write_end, "wb")
        late_reader = LateReader(read_end)
    elif target == "closed":
        preparations.append(lambda: os.close(1))
    elif target:
        raise SystemExit(f"unknown stdout.target {target!r}")
    address_space = read_bytes(os.path.join(case, "address_space_mib")).strip()
    if address_space:
        limit = int(address_space) * 1024 * 1024
        preparations.append(lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit)))
    preexec = (lambda: [prepare() for prepare in preparations]) if preparations else None
    command = [binary] + args
    peak_file = os.path.join(os.path.dirname(work), os.path.basename(work) + ".peak")
    if check_memory and target != "closed":  # GNU time is small, so its own pages before the program starts do not count
        command = [TIME, "-f", "%M", "-o", peak_file, "--"] + command
    result = subprocess.run(
        command, cwd=work, stdin=subprocess.DEVNULL,
        stdout=stdout_file if stdout_file else subprocess.PIPE, stderr=subprocess.PIPE,
        preexec_fn=preexec, timeout=120)
    if stdout_file:
        stdout_file.close()
    for feeder in feeders:
        feeder.join(timeout=5)
    actual_stdout = late_reader.finish() if late_reader else result.stdout or b""

    ok = True
    expected_status = int(read_bytes(os.path.join(case, "status"), b"0"))
    if result.returncode != expected_status:
        print(f"--- exit status {result.returncode}, expected {expected_status}")
        ok = False
    if check_memory and target != "closed":
        with open(peak_file) as f:
            peak = int(f.read().split()[-1]) * 1024
        os.remove(peak_file)
        limit = 4 * size + 16 * 1024 * 1024
        tighter = read_bytes(os.path.join(case, "peak_memory_mib")).strip()
        if tighter:
            limit = min(limit, int(tighter) * 1024 * 1024)
        print(f"peak resident memory {peak / 2**20:.1f} MiB for {size / 2**20:.1f} MiB of input "
              f"(limit {limit / 2**20:.1f} MiB)")
        if peak > limit:
            print("--- peak resident memory over the limit")
            ok = False
    expected_stdout = substitute(read_bytes(os.path.join(case, "stdout")), program)
    if "stdout" in generated:
        expected_stdout = expand(generated["stdout"])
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
        if "stderr" in generated:
            expected_stderr = expand(generated["stderr"])
        if result.stderr != expected_stderr:
            show_difference("standard error", expected_stderr, result.stderr)
            ok = False
    return ok, result, actual_stdout


# What gnuplot may say without anything being wrong: the two vector sources of an OPA file
# without class-3 points are empty.
# An empty block of data, which the first options write for an input without points (the
# options added since write none).
EMPTY_BLOCK_WARNING = re.compile(rb'^"script\.gp" line \d+: warning: Skipping data file with no valid points$')
FIRST_OPTIONS = {b"-pointsize": 1, b"-offset": 2, b"-vscale": 1, b"-term": 1}


def uses_only_the_first_options(case):
    """Whether the case's arguments hold no option but -pointsize, -offset, -vscale and -term png or
    eps."""
    if os.path.exists(os.path.join(case, "args.json")):
        with open(os.path.join(case, "args.json")) as f:
            arguments = [a.encode("latin-1", "replace") for a in json.load(f)]
    else:
        arguments = [a for a in read_bytes(os.path.join(case, "args")).split(b"\n") if a]
    at = 0
    while at < len(arguments):
        argument = arguments[at]
        if argument in FIRST_OPTIONS:
            if argument == b"-term" and arguments[at + 1:at + 2] not in ([b"png"], [b"eps"]):
                return False
            at += 1 + FIRST_OPTIONS[argument]
        elif argument.startswith(b"-") and len(argument) > 1:
            return False
        else:
            at += 1
    return True
# The terminals a script may start with: its terminal line, the picture's extension and the
# bytes such a picture begins with (an svg one with either).
TERMINALS = [
    (b"set term pngcairo", b"png", [b"\x89PNG\r\n\x1a\n"]),
    (b"set term png", b"png", [b"\x89PNG\r\n\x1a\n"]),
    (b"set term postscript eps", b"eps", [b"%!PS-Adobe"]),
    (b"set term svg", b"svg", [b"<?xml", b"<svg"]),
    (b"set term pdfcairo", b"pdf", [b"%PDF-"]),
]
SKIPPED = 77


def picture_names(script):
    """The files the script's output lines name, their quotes undone."""
    names = []
    for line in script.split(b"\n"):
        if line.startswith(b"set output '") and line.endswith(b"'"):
            names.append(line[len(b"set output '"):-1].replace(b"'.\"'\".'", b"'"))
    return names


def render(script, work, case):
    gnuplot = shutil.which("gnuplot")
    if gnuplot is None:
        if os.environ.get("CI") == "true":
            print("--- gnuplot is not installed, and CI must render every script")
            return False
        print("gnuplot is not installed: render test skipped (apt-get install gnuplot-nox)")
        sys.exit(SKIPPED)
    names = picture_names(script)
    if not names:
        print("--- the script names no picture")
        return False
    for name in names:
        picture = os.path.join(work.encode(), name)
        if os.path.lexists(picture):
            os.remove(picture)
    with open(os.path.join(work, "script.gp"), "wb") as f:
        f.write(script)
    result = subprocess.run([gnuplot, "script.gp"], cwd=work, stdin=subprocess.DEVNULL,
                            capture_output=True, timeout=120)
    expected_warnings = [line for line in read_bytes(os.path.join(case, "render.warnings")).split(b"\n") if line]
    harmless_empty_blocks = uses_only_the_first_options(case)
    ok = True
    if result.returncode != 0:
        print(f"--- gnuplot ended with status {result.returncode}")
        ok = False
    for line in result.stderr.splitlines():
        if (line.strip() and not (harmless_empty_blocks and EMPTY_BLOCK_WARNING.match(line))
                and not any(warning in line for warning in expected_warnings)):
            print(f"--- gnuplot said: {line.decode('latin-1')}")
            ok = False
    terminal = next((t for t in TERMINALS if script.startswith(t[0] + b"\n") or script.startswith(t[0] + b" ")), None)
    if terminal is None:
        print(f"--- the script starts with no terminal line known here: {script[:40]!r}")
        return False
    _, extension, magic = terminal
    named_by_hand = b"-output" in read_bytes(os.path.join(case, "args")) + read_bytes(os.path.join(case, "args.json"))
    for name in names:
        if not named_by_hand and not name.endswith(b"." + extension):
            print(f"--- the picture {name!r} is not named .{extension.decode()}")
            ok = False
        try:
            with open(os.path.join(work.encode(), name), "rb") as f:
                head = f.read(16)
            if not any(head.startswith(start) for start in magic):
                print(f"--- the picture {name!r} is not a {extension.decode()} file: {head!r}")
                ok = False
        except FileNotFoundError:
            print(f"--- gnuplot left no picture {name!r}")
            ok = False
            continue
        if extension == b"svg" and not well_formed_xml(os.path.join(work.encode(), name)):
            ok = False
    return ok


def well_formed_xml(path):
    """True when an svg picture is XML that svg readers take (checked with xmllint)."""
    xmllint = shutil.which("xmllint")
    if xmllint is None:
        if os.environ.get("CI") == "true":
            print("--- xmllint is not installed, and CI must check every svg picture")
            return False
        return True
    result = subprocess.run([xmllint, "--noout", path], stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
    if result.returncode != 0:
        print(f"--- the picture {path!r} is no well-formed XML: {result.stderr[:300]!r}")
        return False
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, choices=sorted(PROGRAM_TEXTS))
    parser.add_argument("--binary", required=True)
    parser.add_argument("--render", action="store_true", help="also render the script in gnuplot")
    parser.add_argument("--check-memory", action="store_true", help="bound the peak resident memory")
    parser.add_argument("--sanitized", action="store_true", help="the program is built with sanitizers")
    parser.add_argument("case")
    options = parser.parse_args()
    if options.sanitized and os.path.exists(os.path.join(options.case, "address_space_mib")):
        print("the sanitizers' runtime needs more address space than this case allows: skipped")
        return SKIPPED
    if options.check_memory and not os.path.exists(TIME):
        if os.environ.get("CI") == "true":
            print("GNU time is not installed, and CI must measure memory")
            return 1
        print("GNU time is not installed (apt-get install time): memory not measured")
        options.check_memory = False
    with tempfile.TemporaryDirectory(prefix="plots-e2e-") as work:
        ok, result, script = run_case(os.path.abspath(options.case), options.program,
                                      os.path.abspath(options.binary), work, options.check_memory)
        if options.render:
            if result.returncode != 0 or not script:
                print("--- the case writes no script to render")
                ok = False
            elif ok:
                ok = render(script, work, os.path.abspath(options.case))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
