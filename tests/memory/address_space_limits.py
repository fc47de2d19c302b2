#!/usr/bin/env python3
"""Runs a program on one input under a range of address-space limits (as `ulimit -v` sets them),
once on a single core, where it reads and writes sequentially, and once on every usable core;
with --options, each run is given those options too (one string, split at spaces).

Wherever the sequential run succeeds, the parallel run must succeed too, with the same script;
and every run that fails must fail cleanly: status 1, the out-of-memory line written once, and
not one byte of script.
  address_space_limits.py PROGRAM INPUT [--from MIB] [--to MIB] [--step MIB]
  address_space_limits.py PROGRAM --example opa|res N ...   the input made by make_examples.py
  address_space_limits.py PROGRAM ... --options "-labels auto -stats"
"""

import argparse
import hashlib
import os
import resource
import subprocess
import sys
import tempfile

MAKE_EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples", "make_examples.py")


def run(program, input_path, limit_mib, cores, options=()):
    def prepare():
        os.sched_setaffinity(0, cores)
        limit = limit_mib * 1024 * 1024
        resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
    result = subprocess.run([program, *options, os.path.basename(input_path)], cwd=os.path.dirname(input_path) or ".",
                            stdin=subprocess.DEVNULL, capture_output=True, preexec_fn=prepare, timeout=300)
    return result.returncode, hashlib.sha256(result.stdout).hexdigest(), len(result.stdout), result.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("input", nargs="?")
    parser.add_argument("--example", nargs=2, metavar=("KIND", "COUNT"))
    parser.add_argument("--from", dest="low", type=int, default=8)
    parser.add_argument("--to", dest="high", type=int, default=160)
    parser.add_argument("--step", type=int, default=4)
    parser.add_argument("--options", default="", help="options given to every run")
    options = parser.parse_args()
    if options.example:
        with tempfile.TemporaryDirectory(prefix="plots-limits-") as work:
            options.input = os.path.join(work, "example." + options.example[0])
            with open(options.input, "wb") as f:
                subprocess.run([sys.executable, MAKE_EXAMPLES] + options.example, stdout=f, check=True)
            return sweep(options)
    return sweep(options)


def sweep(options):
    program = os.path.abspath(options.program)
    name = os.path.basename(program)
    all_cores = os.sched_getaffinity(0)
    one_core = {min(all_cores)}
    input_name = os.path.basename(options.input)
    # Out of memory while reading, or after it: one line, naming the input.
    out_of_memory = (f"{name}: Out of memory reading: {input_name}\n".encode(),
                     f"{name}: Out of memory making the script for: {input_name}\n".encode())
    ok = True
    outcomes = []
    for limit in range(options.low, options.high + 1, options.step):
        extra = options.options.split()
        sequential = run(program, options.input, limit, one_core, extra)
        parallel = run(program, options.input, limit, all_cores, extra)
        outcomes.append(f"{limit}:{'ok' if sequential[0] == 0 else 'oom'}/{'ok' if parallel[0] == 0 else 'oom'}")
        for kind, (status, digest, size, stderr) in (("sequential", sequential), ("parallel", parallel)):
            if status != 0 and (status != 1 or size != 0 or stderr not in out_of_memory):
                print(f"--- {limit} MiB, {kind}: status {status}, {size} bytes of script, stderr {stderr[:200]!r}")
                ok = False
        if sequential[0] == 0 and parallel[:2] != sequential[:2]:
            print(f"--- {limit} MiB: the sequential run succeeds, the parallel one (on {len(all_cores)} cores) "
                  f"ends with status {parallel[0]} and {parallel[2]} bytes")
            ok = False
    print(f"{name} on {len(all_cores)} cores, limits in MiB (sequential/parallel): {' '.join(outcomes)}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
