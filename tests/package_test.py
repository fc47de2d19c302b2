#!/usr/bin/env python3
"""Makes the Debian package of a build with cpack and checks that it holds both programs and
their manual pages, and that static programs declare no dependencies. Without dpkg-deb the
check is skipped (exit status 77), except under CI."""

import os
import shutil
import subprocess
import sys
import tempfile

build_dir = sys.argv[1]
if shutil.which("dpkg-deb") is None:
    if os.environ.get("CI") == "true":
        print("dpkg-deb is not installed, and CI must check the package")
        sys.exit(1)
    print("dpkg-deb is not installed: package check skipped")
    sys.exit(77)
with tempfile.TemporaryDirectory(prefix="plots-package-") as out:
    subprocess.run(["cpack", "-G", "DEB", "-B", out, "--config", os.path.join(build_dir, "CPackConfig.cmake")],
                   check=True, stdout=subprocess.DEVNULL)
    packages = [name for name in os.listdir(out) if name.endswith(".deb")]
    if len(packages) != 1:
        print(f"--- expected one package, found {packages}")
        sys.exit(1)
    package = os.path.join(out, packages[0])
    contents = subprocess.run(["dpkg-deb", "--contents", package], check=True, capture_output=True, text=True).stdout
    paths = {line.split()[-1] for line in contents.splitlines() if line.strip()}
    ok = True
    for wanted in ("./usr/bin/objplot", "./usr/bin/imgplot", "./usr/share/man/man1/objplot.1",
                   "./usr/share/man/man1/imgplot.1", "./usr/share/bash-completion/completions/objplot",
                   "./usr/share/bash-completion/completions/imgplot"):
        if wanted not in paths:
            print(f"--- {packages[0]} lacks {wanted}")
            ok = False
    fields = subprocess.run(["dpkg-deb", "--field", package], check=True, capture_output=True, text=True).stdout
    print(fields)
    static = "PLOTS_STATIC_RUNTIME:BOOL=ON" in open(os.path.join(build_dir, "CMakeCache.txt")).read()
    if static and "Depends:" in fields.replace("Pre-Depends:", ""):
        print("--- static programs that declare dependencies")
        ok = False
sys.exit(0 if ok else 1)
