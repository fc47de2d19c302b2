#!/usr/bin/env python3
"""Checks the manual pages with mandoc's linter down to its style level: any message fails,
but those that depend on which other manuals this machine has installed (a page refers to
gnuplot(1) and to its sibling). Without mandoc the check is skipped (exit status 77), except
under CI."""

import os
import re
import shutil
import subprocess
import sys

# What depends on the machine, not on the pages.
MACHINE_DEPENDENT = [re.compile(r"STYLE: referenced manual not found: Xr "), re.compile(r"mandoc\.db")]

mandoc = shutil.which("mandoc")
if mandoc is None:
    if os.environ.get("CI") == "true":
        print("mandoc is not installed, and CI must lint the manual pages")
        sys.exit(1)
    print("mandoc is not installed: manual page lint skipped (apt-get install mandoc)")
    sys.exit(77)
result = subprocess.run([mandoc, "-T", "lint", "-W", "style"] + sys.argv[1:], capture_output=True, text=True)
messages = [line for line in (result.stdout + result.stderr).splitlines()
            if line.strip() and not any(pattern.search(line) for pattern in MACHINE_DEPENDENT)]
print("\n".join(messages))
sys.exit(0 if not messages and result.returncode in (0, 1) else 1)
