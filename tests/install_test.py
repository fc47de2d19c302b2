#!/usr/bin/env python3
"""Installs the build into a fresh prefix and runs the installed programs."""

import os
import re
import subprocess
import sys
import tempfile

build_dir = sys.argv[1]
with tempfile.TemporaryDirectory(prefix="plots-install-") as prefix:
    subprocess.run(["cmake", "--install", build_dir, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
    ok = True
    for program, version in (("objplot", "0.3.0"), ("imgplot", "0.1.0")):
        binary = os.path.join(prefix, "bin", program)
        result = subprocess.run([binary, "-version"], capture_output=True, text=True)
        pattern = rf"{program} version {re.escape(version)} \(03/2008\) compiled \w{{3}} [ \d]\d \d{{4}} \d\d:\d\d:\d\d\n"
        if result.returncode != 0 or not re.fullmatch(pattern, result.stderr):
            print(f"installed {program} -version: status {result.returncode}, {result.stderr!r}")
            ok = False
        page = os.path.join(prefix, "share", "man", "man1", program + ".1")
        if not os.path.isfile(page):
            print(f"no manual page {page}")
            ok = False
        completion = os.path.join(prefix, "share", "bash-completion", "completions", program)
        if not os.path.isfile(completion) or f"complete -o filenames -F _{program} {program}" not in open(completion).read():
            print(f"no bash completion {completion}")
            ok = False
sys.exit(0 if ok else 1)
