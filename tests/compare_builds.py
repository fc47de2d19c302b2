#!/usr/bin/env python3
"""Runs two builds of the programs over the same inputs and options and reports every run whose
standard output, standard error or exit status differ: the proof that a change which should not
change behaviour does not.

  compare_builds.py OLD_BUILD NEW_BUILD [--records N] [--pipe]

OLD_BUILD and NEW_BUILD are build folders holding objplot/objplot and imgplot/imgplot. The
inputs are the bundled examples, every input file of the end-to-end cases and examples made by
make_examples.py (N records, default 20000); each is run with the arguments of every case and
with every option alone and in the combinations below. With --pipe each run reads its input
file through a pipe (as /dev/stdin) in place of by its name.
"""

import argparse
import itertools
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CASES = os.path.join(ROOT, "tests", "e2e", "cases")

COMMON_OPTIONS = [[], ["-autoscale"], ["-legend"], ["-stats"], ["-strict"], ["-vscale", "-300"],
                  ["-pointsize", "2", "-offset", "1", "-1"], ["-output", "out/p.png"]]
TERMINALS = [[], ["-term", "eps"], ["-term", "svg"], ["-term", "pdf"], ["-term", "pngcairo"],
             ["-size", "640", "480"], ["-term", "eps", "-size", "4", "3"]]
PROGRAM_OPTIONS = {
    "objplot": [[], ["-labels", "all"], ["-labels", "none"], ["-labels", "auto"], ["-hover"]],
    "imgplot": [[], ["-perimage"], ["-hover"]],
}


def option_sets(program):
    """Every option alone, and each program option with every terminal and every pair of the
    common options."""
    seen = set()
    for extra, terminal in itertools.product(PROGRAM_OPTIONS[program], TERMINALS):
        for first, second in itertools.combinations_with_replacement(COMMON_OPTIONS, 2):
            options = tuple(extra + terminal + first + (second if second != first else []))
            if options not in seen:
                seen.add(options)
                yield list(options)


def case_runs(program):
    """(arguments, files folder) of every case of the program and of the shared ones."""
    for suite in (program, "shared"):
        folder = os.path.join(CASES, suite)
        for case in sorted(os.listdir(folder)):
            path = os.path.join(folder, case)
            if os.path.exists(os.path.join(path, "args.json")):
                with open(os.path.join(path, "args.json")) as f:
                    arguments = json.load(f)
            elif os.path.exists(os.path.join(path, "args")):
                with open(os.path.join(path, "args"), encoding="latin-1") as f:
                    arguments = f.read().split("\n")[:-1]
            else:
                arguments = []
            arguments = [a.replace("{program}", program) for a in arguments]
            yield arguments, os.path.join(path, "files")


def run(build, program, arguments, files, work, through_pipe=False):
    shutil.rmtree(work, ignore_errors=True)
    if os.path.isdir(files):
        shutil.copytree(files, work, symlinks=True)
    else:
        os.makedirs(work)
    os.makedirs(os.path.join(work, "out"), exist_ok=True)
    binary = os.path.join(os.path.abspath(build), program, program)
    input_path = os.path.join(work, arguments[-1]) if arguments else ""
    if through_pipe and os.path.isfile(input_path):
        with open(input_path, "rb") as source:
            producer = subprocess.Popen(["cat"], stdin=source, stdout=subprocess.PIPE)
            result = subprocess.run([binary] + arguments[:-1] + ["/dev/stdin"], cwd=work, stdin=producer.stdout,
                                    capture_output=True, timeout=300)
            producer.stdout.close()
            producer.wait()
    else:
        result = subprocess.run([binary] + arguments, cwd=work, stdin=subprocess.DEVNULL, capture_output=True,
                                timeout=300)
    # The version line names the moment of the build, which differs from build to build.
    stderr = re.sub(rb"compiled \w{3} [ \d]\d \d{4} \d\d:\d\d:\d\d", b"compiled (build time)", result.stderr)
    return result.returncode, result.stdout, stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--records", type=int, default=20000)
    parser.add_argument("--pipe", action="store_true", help="feed each input file through a pipe")
    options = parser.parse_args()
    runs = 0
    differences = 0
    with tempfile.TemporaryDirectory(prefix="plots-compare-") as scratch:
        made = os.path.join(scratch, "made")
        os.makedirs(made)
        examples = {"objplot": ["survey_net.opa"], "imgplot": ["images.res"]}
        for name, kind in (("net.opa", "opa"), ("blocks.res", "res")):
            with open(os.path.join(made, name), "wb") as f:
                subprocess.run([sys.executable, os.path.join(ROOT, "examples", "make_examples.py"), kind,
                                str(options.records)], stdout=f, check=True)
        for example in ("survey_net.opa", "images.res"):
            shutil.copy(os.path.join(ROOT, "examples", example), made)
        examples["objplot"].append("net.opa")
        examples["imgplot"].append("blocks.res")
        for program in ("objplot", "imgplot"):
            jobs = [(arguments, files) for arguments, files in case_runs(program)]
            for example in examples[program]:
                jobs.extend((option_set + [example], made) for option_set in option_sets(program))
            for arguments, files in jobs:
                old = run(options.old, program, arguments, files, os.path.join(scratch, "old"), options.pipe)
                new = run(options.new, program, arguments, files, os.path.join(scratch, "new"), options.pipe)
                runs += 1
                if old != new:
                    differences += 1
                    what = [k for k, a, b in zip(("status", "stdout", "stderr"), old, new) if a != b]
                    print(f"{program} {' '.join(arguments)}: {', '.join(what)} differ")
    print(f"{runs} runs, {differences} with differences")
    return 0 if differences == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
