#!/usr/bin/env python3
"""Checks the include rule of the sources: a folder of common/ includes only itself and the
folders below it in LAYERS, common/ includes neither program, neither program includes the
other, and no header includes itself through others (no cycle of includes).

  layer_check.py SOURCE_DIR

Prints one line for each include that breaks the rule and exits 1 when there is any.
"""

import os
import re
import sys

# common/'s folders, lowest first.
LAYERS = ["system", "text", "parallel", "output", "gnuplot", "cli", "reading", "analysis", "plan", "script"]
PROGRAMS = ["objplot", "imgplot"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(path):
    """("common", layer) or (program, None) or (None, None) for a path below the source folder."""
    parts = path.split("/")
    if parts[0] == "common" and len(parts) > 2:
        return "common", parts[1]
    if parts[0] in PROGRAMS:
        return parts[0], None
    return None, None


def includes_of(root, path):
    with open(os.path.join(root, path), encoding="utf-8") as f:
        text = f.read()
    found = []
    for name in INCLUDE.findall(text):
        # A file includes its own header by its bare name.
        resolved = name if "/" in name else os.path.join(os.path.dirname(path), name)
        found.append(os.path.normpath(resolved))
    return found


def rule_breaks(path, included):
    top, layer = folder_of(path)
    their_top, their_layer = folder_of(included)
    if top == "common":
        if their_top in PROGRAMS:
            return "common/ includes a program"
        if their_top == "common":
            if their_layer not in LAYERS:
                return f"common/{their_layer} is no layer"
            if LAYERS.index(their_layer) > LAYERS.index(layer):
                return f"common/{layer} includes common/{their_layer}, a layer above it"
        elif included.startswith("tests/") and not path.endswith("_test.cc"):
            return "production code includes the tests' support"
    if top in PROGRAMS and their_top in PROGRAMS and their_top != top:
        return f"{top} includes {their_top}"
    if top in PROGRAMS and included.startswith("tests/") and not path.endswith("_test.cc"):
        return "production code includes the tests' support"
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    sources = []
    for top in ["common"] + PROGRAMS + ["completion", "tests", "fuzz", "bench"]:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith((".cc", ".h")):
                    sources.append(os.path.relpath(os.path.join(folder, name), root))
    known = set(sources)
    graph = {}
    problems = []
    for path in sorted(sources):
        if path.startswith("common/") and path.count("/") == 1:
            problems.append(f"{path}: common/ holds its sources in its layers' folders")
        graph[path] = [name for name in includes_of(root, path) if name in known]
        for included in graph[path]:
            if folder_of(path)[0] == "common" and folder_of(included)[0] == "common" and folder_of(path)[1] not in LAYERS:
                problems.append(f"{path}: common/{folder_of(path)[1]} is no layer")
                break
            why = rule_breaks(path, included)
            if why:
                problems.append(f"{path}: includes {included}: {why}")

    # Cycles, by a depth-first walk that keeps the files on its path.
    state = {}

    def walk(path, trail):
        state[path] = "open"
        for included in graph.get(path, []):
            if state.get(included) == "open":
                cycle = trail[trail.index(included):] + [included]
                problems.append("include cycle: " + " -> ".join(cycle))
            elif included not in state:
                walk(included, trail + [included])
        state[path] = "done"

    for path in sorted(graph):
        if path not in state:
            walk(path, [path])

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
