#!/usr/bin/env python3
"""Makes realistic adjustment results for trying the converters, of any size.

  make_examples.py opa N [--seed S] [--spread M] [--blunders K] [--pattern 1]
                                      an OPA file of N object points on standard output
  make_examples.py res N [--seed S] [--per-image P] [--pattern K] [--faults]
                                      a residual file of N image points on standard output

The same arguments always give the same file. The OPA points form a survey net in UTM-like
coordinates: about a tenth are control points (class 1), six tenths tie points (class 2) and
the rest, three tenths, new points (class 3) with correction vectors of a few millimetres;
--spread sets the side of the net in metres, --blunders plants that many corrections of about
30 mm among the new points, and --pattern plants a systematic error under the noise of 3 mm: a
swirl about the net's centre, 2 mm at its edge, and a strip a tenth of the net wide shifted
1.5 mm north. The residual file holds
images of 36000 x 24000 micrometres with up to 200 points each (--per-image) and residuals of a
few micrometres; --pattern plants a radial pattern in K images spread over the file (a lens
distortion left in: residuals pointing outward, growing with the cube of the distance from the
centre, about 8 micrometres in the corners); --faults plants four systematic errors (a radial
pattern, a shift of 4 micrometres, a rotation and an affine scale, 5 micrometres at the corner)
in images 5, 15, 25 and 35, and three blunders of 30 micrometres in each of images 45 and 55.
"""

import argparse
import math
import random
import sys


def planted_pattern(x, y):
    """The systematic correction (u, v) in metres at (x, y), each from 0 to 1 across the net."""
    dx, dy = x - 0.5, y - 0.5
    u, v = -0.004 * dy, 0.004 * dx  # 2 mm at the middle of each edge
    if 0.6 <= x < 0.7:
        v += 0.0015
    return u, v


def write_opa(count, rng, out, spread=None, blunders=0, pattern=0):
    east0, north0 = 500000.0 + rng.uniform(-2e5, 2e5), 5400000.0 + rng.uniform(0, 3e5)
    if spread is None:
        spread = 40.0 * max(count, 4) ** 0.5  # metres, for a net of roughly even density
    # The points whose corrections are blunders, drawn apart from the net's own numbers so that
    # the net is the same with them or without.
    planted = set(random.Random(count).sample(range(count), min(blunders, count)))
    lines = []
    for i in range(count):
        draw = rng.random()
        point_class = 1 if draw < 0.1 else 2 if draw < 0.7 else 3
        prefix = {1: "C", 2: "T", 3: "N"}[point_class]
        east = east0 + rng.uniform(0, spread)
        north = north0 + rng.uniform(0, spread)
        height = 250.0 + rng.uniform(0, 80)
        sx, sy, sz = (rng.uniform(0.001, 0.008) for _ in range(3))
        u, v, w = (rng.gauss(0, 0.003) for _ in range(3))
        if pattern:
            du, dv = planted_pattern((east - east0) / spread, (north - north0) / spread)
            u, v = u + du, v + dv
        if i in planted:
            point_class, prefix = 3, "N"
            direction = random.Random(i).uniform(0, 6.283185307179586)
            u, v = 0.030 * math.cos(direction), 0.030 * math.sin(direction)
        if point_class != 3:
            u = v = w = 0.0
        lines.append(
            f"{prefix}{i + 1:06d} {east:.4f} {north:.4f} {height:.4f} {sx:.4f} {sy:.4f} {sz:.4f} "
            f"{point_class} xyz {height:.4f} 0.0000 0.0000 dxyz {u:.4f} {v:.4f} {w:.4f}\n")
        if len(lines) >= 10000:
            out.write("".join(lines))
            lines.clear()
    lines.append("stop-dep\n")
    out.write("".join(lines))


# The systematic errors --faults plants, each in one image of its own: what each adds to the
# residual at (x, y), both in corner distances, in micrometres.
FAULTS = [
    ("radial", lambda x, y: (8.0 * (x * x + y * y) * x, 8.0 * (x * x + y * y) * y)),
    ("shift", lambda x, y: (4.0, 0.0)),
    ("rotation", lambda x, y: (-5.0 * y, 5.0 * x)),
    ("affine", lambda x, y: (5.0 * x, -5.0 * y)),
]


def write_residuals(count, rng, out, per_image=200, pattern=0, faults=False):
    width, height = 36000, 24000
    corner = math.hypot(width / 2, height / 2)
    images = max(1, -(-count // per_image))
    patterned = {int((j + 0.5) * images / pattern) + 1 for j in range(pattern)} if pattern else set()
    # With faults: the four systematic errors in images 5, 15, 25 and 35 (of those there are), and
    # three blunders of 30 um in each of images 45 and 55.
    faulted = {5 + 10 * j: fault for j, (_, fault) in enumerate(FAULTS)} if faults else {}
    blundered = {45, 55} if faults else set()
    written, image = 0, 0
    lines = []
    while written < count:
        image += 1
        lines.append(f"img{image:05d} {width} {height}\n")
        for point in range(min(per_image, count - written)):
            written += 1
            x = rng.uniform(-width / 2, width / 2)
            y = rng.uniform(-height / 2, height / 2)
            vx, vy = rng.gauss(0, 1.5), rng.gauss(0, 1.5)
            if image in patterned:
                # Radial: along (x, y), 8 um times the cube of the distance in corner distances.
                r = math.hypot(x, y) / corner
                vx += 8.0 * r ** 2 * x / corner
                vy += 8.0 * r ** 2 * y / corner
            if image in faulted:
                dx, dy = faulted[image](x / corner, y / corner)
                vx, vy = vx + dx, vy + dy
            if image in blundered and point < 3:
                vx, vy = vx + 30.0, vy
            lines.append(f"{rng.randrange(1, 10 * count + 1)} {x:.3f} {y:.3f} {vx:.3f} {vy:.3f}\n")
        lines.append("stop-dep\n")
        if len(lines) >= 10000:
            out.write("".join(lines))
            lines.clear()
    lines.append("stop-dep\n")
    out.write("".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("kind", choices=["opa", "res"])
    parser.add_argument("count", type=int)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--per-image", type=int, default=200, help="points per image (res)")
    parser.add_argument("--spread", type=float, help="the side of the net in metres (opa)")
    parser.add_argument("--pattern", type=int, default=0,
                        help="images with a radial pattern planted (res); a swirl and a strip (opa)")
    parser.add_argument("--blunders", type=int, default=0, help="corrections of about 30 mm planted (opa)")
    parser.add_argument("--faults", action="store_true",
                        help="a radial pattern, a shift, a rotation and an affine scale in images 5, 15, 25 and 35, "
                             "three blunders of 30 um in each of images 45 and 55 (res)")
    options = parser.parse_args()
    rng = random.Random(options.seed)
    if options.kind == "opa":
        write_opa(options.count, rng, sys.stdout, options.spread, options.blunders, options.pattern)
    else:
        write_residuals(options.count, rng, sys.stdout, options.per_image, options.pattern, options.faults)


if __name__ == "__main__":
    main()
