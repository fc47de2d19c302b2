#!/usr/bin/env python3
"""Runs the bash completion the build made for each program, as bash would on a command line
being typed, and checks what it offers: options, the words of an option, file names, or
nothing where a value is a number or a point's name.

  completion_test.py BUILD_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile

# (command line with the word being completed last, what is offered)
CASES = [
    ("objplot -te", ["-term"]),
    ("objplot -term p", ["pdf", "png", "pngcairo"]),
    ("objplot -labels ", ["all", "auto", "none"]),
    ("objplot -color ", ["direction", "length"]),  # only imgplot's points belong to images
    ("imgplot -color ", ["direction", "image", "length"]),
    ("imgplot -frame ", ["all", "data", "last"]),
    ("imgplot -unit m", ["mm"]),
    ("imgplot -per", ["-perimage"]),
    ("objplot -per", []),  # imgplot's alone
    ("objplot -s", ["-size", "-stats", "-strict", "-summary"]),
    ("objplot -offset 1 ", []),  # a number
    ("objplot -offset 1 2 pt", ["pts.opa"]),  # the input after the option's two values
    ("objplot -around ", []),  # a point's name
    ("objplot -around P1 ", []),  # the radius
    ("objplot -around P1 5 -leg", ["-legend"]),
    ("objplot -output pi", ["pics"]),
    ("imgplot -window 0 0 1 1 -term s", ["svg"]),
    ("imgplot -vscale -3", []),  # a negative scale is a value, not an option
    ("imgplot i", ["images.res"]),
    ("imgplot -- -", ["-dash.res"]),  # after "--" a name beginning with "-" is a file
]


def offered(completion, line):
    words = line.split(" ")
    script = f"""
source {completion}
COMP_WORDS=({" ".join(f"'{w}'" for w in words)})
COMP_CWORD={len(words) - 1}
_{words[0]}
printf '%s\\n' "${{COMPREPLY[@]}}"
"""
    out = subprocess.run(["bash", "-c", script], capture_output=True, text=True, check=True).stdout
    return sorted(word for word in out.split("\n") if word)


def main():
    build = os.path.abspath(sys.argv[1])
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for name in ("pts.opa", "images.res", "-dash.res"):
            open(os.path.join(folder, name), "w").close()
        os.mkdir(os.path.join(folder, "pics"))
        os.chdir(folder)
        for line, expected in CASES:
            program = line.split(" ")[0]
            got = offered(os.path.join(build, "completion", program), line)
            if got != sorted(expected):
                print(f"{line!r}: offered {got}, expected {sorted(expected)}")
                failures += 1
    print(f"{len(CASES) - failures} of {len(CASES)} command lines completed as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    if shutil.which("bash") is None:
        print("no bash")
        sys.exit(1)
    sys.exit(main())
