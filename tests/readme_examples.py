#!/usr/bin/env python3
"""Runs every objplot and imgplot command of the README's sh blocks as a new user would: in a
copy of examples/ with the programs just built on the path, each as written (gnuplot too). Each
must succeed and write a script and pictures of its own, and each script must be the one that
docs/ keeps beside the pictures the README shows (the PNG bytes themselves depend on the fonts).

  readme_examples.py BUILD_FOLDER

Without gnuplot the test is skipped (exit status 77), except under CI.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def readme_commands():
    """The lines of the README's sh blocks that run one of the programs."""
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
        text = f.read()
    commands = []
    for block in re.findall(r"^```sh\n(.*?)^```", text, re.M | re.S):
        for line in block.splitlines():
            if re.match(r"(objplot|imgplot) ", line):
                commands.append(line)
    return commands


def main():
    build = os.path.abspath(sys.argv[1])
    if shutil.which("gnuplot") is None:
        if os.environ.get("CI") == "true":
            print("gnuplot is not installed, and CI must run the README's examples")
            sys.exit(1)
        print("gnuplot is not installed: the README's examples skipped")
        sys.exit(77)
    commands = readme_commands()
    failures = []
    scripts_seen = {}
    pictures_seen = {}
    with tempfile.TemporaryDirectory() as work:
        examples = os.path.join(work, "plots-examples")
        shutil.copytree(os.path.join(ROOT, "examples"), examples)
        path = os.pathsep.join([os.path.join(build, "objplot"), os.path.join(build, "imgplot"), os.environ["PATH"]])
        for command in commands:
            script = re.search(r"> (\S+\.gp)", command)
            if script is None:
                failures.append(f"{command}: writes no script to a file")
                continue
            name = script.group(1)
            if name in scripts_seen:
                failures.append(f"{command}: writes {name} again, as {scripts_seen[name]!r} does")
            scripts_seen[name] = command
            before = set(os.listdir(examples))
            run = subprocess.run(command, shell=True, cwd=examples, capture_output=True,
                                 env=dict(os.environ, PATH=path), timeout=300)
            if run.returncode != 0:
                failures.append(f"{command}: exit status {run.returncode}: {run.stderr.decode(errors='replace')[-500:]}")
                continue
            with open(os.path.join(examples, name), "rb") as f:
                written = f.read()
            for picture in re.findall(rb"^set output '([^']*)'", written, re.M):
                picture = picture.decode()
                if picture in pictures_seen:
                    failures.append(f"{command}: draws {picture} again, as {pictures_seen[picture]!r} does")
                pictures_seen[picture] = command
                if not os.path.exists(os.path.join(examples, picture)):
                    failures.append(f"{command}: gnuplot left no {picture}")
            kept = os.path.join(ROOT, "docs", name)
            if not os.path.exists(kept):
                failures.append(f"{command}: docs/ keeps no {name}")
            else:
                with open(kept, "rb") as f:
                    if f.read() != written:
                        failures.append(f"{command}: its script differs from docs/{name}")
            if not set(os.listdir(examples)) - before:
                failures.append(f"{command}: wrote no new file")
    for failure in failures:
        print(failure)
    print(f"{len(commands)} commands of the README run, {len(failures)} faults")
    sys.exit(1 if failures or not commands else 0)


if __name__ == "__main__":
    main()
