#!/usr/bin/env python3
"""Makes the seed corpora of the fuzz targets from the bundled examples and the input files of
the end-to-end cases. The conversion targets take three bytes of options, a byte of name length,
two more bytes of options and an input name in front of the file, the parallel readers one byte
of chunk size."""

import hashlib
import os
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"


def inputs(kind):
    suffix = ".opa" if kind == "opa" else ".res"
    yield (ROOT / "examples" / ("survey_net.opa" if kind == "opa" else "images.res")).read_bytes()
    cases = ROOT / "tests" / "e2e" / "cases" / ("objplot" if kind == "opa" else "imgplot")
    for path in sorted(cases.glob("*/files/**/*")):
        if path.is_file() and path.name != ".keep":
            yield path.read_bytes()
    yield b"x" * 300 + b" 1 2" + suffix.encode()


def save(target, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)


for kind, reader, program in (("opa", "opa_reader", "objplot"), ("res", "residual_reader", "imgplot")):
    for number, data in enumerate(inputs(kind)):
        save(reader, data)
        # the chunk size in front
        save("opa_parallel_reader" if kind == "opa" else "residual_parallel_reader", bytes([number * 7 % 256]) + data)
        # Plain; then the options in turn: terminals, scale, key, statistics, label modes or one
        # picture for each image, sizes and a picture name given; and the flags, the colours and
        # the window with a key.
        for choice, extras, picture, name in ((0, 0, 0, b"pts.opa"), (number * 37 % 256, number * 53 % 256,
                                                                      number % 32, b"it's_a|b.opa"),
                                              (255, 255, 16 | 12, b"|x"), (number % 2, 8 | 16 | 32 | (number % 4) << 6,
                                                                           number % 13, b"net.opa"),
                                              (number % 2, 16 | (number % 5) | (number % 4) << 6,
                                               32 << (number % 3) | 128 | number % 13, b"flag.opa")):
            save(program, bytes([choice, extras, picture, len(name), 0, 0]) + name + data)
        # The options that show systematic errors: the grid, the sheet, the summary, colours
        # by image, each frame and unit, and the density image (the last unit's bits) with the
        # grid, a sheet or a frame.
        for systematic in (1 | 4, 2 | 8, 2 | 1 | (number % 4) << 4, 8 | 4 | (number % 4) << 6, 2 | 4 | 32,
                           3 << 6 | 1, 3 << 6 | 2 | (number % 4) << 4):
            save(program, bytes([number % 2, 16 | (number % 5), 32 | number % 13, 7, systematic, 0]) + b"sys.res" + data)
        # The fit of each image, from its centre or its corner, on a sheet and in the summary.
        for diagnosis in (1, 3, 2, 4, 8 | 16, 1 | 32):
            save(program, bytes([number % 2, 32 | (number % 5), number % 13, 7, 2 | 4, diagnosis]) + b"fit.res" + data)
        # Hover texts, of every fourth input: alone, with flags and label modes, over a density
        # image with the grid, on a sheet, each picture of its own, in a window, coloured by
        # direction.
        for extras, picture, systematic, diagnosis in ((0, 0, 0, 64), (number % 4 << 6, 32 | 128, 0, 64),
                                                       (0, 32, 3 << 6 | 1, 64), (64, 32, 2 | 1, 64 | 8),
                                                       (8, 64 | number % 13, 8, 64))[:5 if number % 4 == 0 else 0]:
            save(program, bytes([number % 2, extras, picture, 6, systematic, diagnosis]) + b"h'.res" + data)

# One long block in chunks large enough that its records are read from a guessed start.
long_block = b"img 36000 24000\n" + b"".join(
    b"%d %d.5 %d.25 0.%d -1.5\n" % (i, i * 7 - 500, 300 - i, i % 10) for i in range(100)) + b"stop-dep\n"
for chunk_byte in (20, 40):
    save("residual_parallel_reader", bytes([chunk_byte]) + long_block)
