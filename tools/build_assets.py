#!/usr/bin/python3
"""Builds the text sources in assets/ into the pictures, layouts, fonts and sounds that the game opens."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from assetbuild.builder import Builder

PROJECT = Path(__file__).resolve().parent.parent


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=Path, default=PROJECT / "assets", help="the source tree")
    parser.add_argument("--out", type=Path, default=PROJECT / "build/assets", help="where the results go")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count(), help="how many things to build at once")
    arguments = parser.parse_args()

    report = Builder(arguments.assets.resolve(), arguments.out.resolve(), max(1, arguments.jobs)).build()
    for error in report.errors:
        print(f"error: assets/{error}", file=sys.stderr)
    if report.built:
        print(f"assets: built {len(report.built)} sources")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main())
