#!/usr/bin/env python3
"""Checks the manual pages with mandoc's linter: any warning fails. Without mandoc the check
is skipped (exit status 77), except under CI."""

import shutil
import subprocess
import sys

mandoc = shutil.which("mandoc")
if mandoc is None:
    if __import__("os").environ.get("CI") == "true":
        print("mandoc is not installed, and CI must lint the manual pages")
        sys.exit(1)
    print("mandoc is not installed: manual page lint skipped (apt-get install mandoc)")
    sys.exit(77)
result = subprocess.run([mandoc, "-T", "lint", "-W", "warning"] + sys.argv[1:], capture_output=True, text=True)
sys.stdout.write(result.stdout + result.stderr)
sys.exit(0 if result.returncode == 0 and not (result.stdout + result.stderr).strip() else 1)
