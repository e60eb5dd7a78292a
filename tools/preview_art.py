#!/usr/bin/python3
"""Draws pictures side by side on one contact sheet, exactly as the asset build would render them."""

import argparse
import fnmatch
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image, ImageDraw

from assetbuild import pictures
from assetbuild.errors import AssetError
from assetbuild.job import Job, Project

ASSETS = Path(__file__).resolve().parent.parent / "assets"
MARGIN = 16
CAPTION_HEIGHT = 14


def collect(paths, pattern):
    project = Project(ASSETS, out=None)
    for path in paths:
        job = Job(project, path.resolve().relative_to(ASSETS).as_posix())
        found = pictures.in_folder(job, job.source) if path.is_dir() else pictures.in_file(job, job.source)
        yield from (picture for picture in found if fnmatch.fnmatch(picture.name, pattern))


def contact_sheet(found, width, cell, background):
    placed, x, y, row_height = [], MARGIN, MARGIN, 0
    for picture, image in zip(found, pictures.render_all(found)):
        image.thumbnail((min(cell, width - 2 * MARGIN), cell), Image.LANCZOS)
        if x + image.width > width and x > MARGIN:
            x, y, row_height = MARGIN, y + row_height + MARGIN, 0
        placed.append((picture.name, image, x, y))
        x += max(image.width, 6 * len(picture.name)) + MARGIN
        row_height = max(row_height, image.height + CAPTION_HEIGHT)

    sheet = Image.new("RGBA", (width, y + row_height + MARGIN), background)
    for name, image, x, y in placed:
        ImageDraw.Draw(sheet).text((x, y), name, fill="#c8c0e0")
        sheet.alpha_composite(image, (x, y + CAPTION_HEIGHT))
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", help="the PNG to write")
    parser.add_argument("sources", type=Path, nargs="+", help="SVGs, picture lists or folders of them, under assets/")
    parser.add_argument("--only", default="*", help="a pattern of picture names")
    parser.add_argument("--width", type=int, default=1800, help="the sheet's width")
    parser.add_argument("--cell", type=int, default=2048, help="larger pictures are shrunk to this size")
    parser.add_argument("--background", default="#241345")
    arguments = parser.parse_args()
    try:
        found = list(collect(arguments.sources, arguments.only))
        contact_sheet(found, arguments.width, arguments.cell, arguments.background).save(arguments.output)
    except AssetError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
