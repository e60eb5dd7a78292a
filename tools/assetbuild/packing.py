"""Packs many small images into one texture."""

import math
from typing import Callable, NamedTuple

import numpy
from PIL import Image

from .errors import AssetError
from .pictures import encode

LARGEST_TEXTURE = 4096
WIDTH_STEP = 64
BORDER = 1  # Edge pixels are repeated this far, so that filtering never picks up a neighbour.


class Pieces(NamedTuple):
    """What a sheet or a font puts on a texture: its images, and what it lists once they are placed."""

    images: list
    listing: Callable  # From each image's [x, y, width, height] to the frames or glyphs that the game reads.


def _place(sizes, width):
    """Tallest first, each box goes to the lowest spot of the skyline. Returns the corners and the height used."""
    skyline, corners = numpy.zeros(width, int), {}
    for index in sorted(range(len(sizes)), key=lambda each: sizes[each][::-1], reverse=True):
        box_width, box_height = sizes[index]
        steps = [0, *(numpy.flatnonzero(numpy.diff(skyline)) + 1).tolist()]
        y, x = min((int(skyline[x : x + box_width].max()), x) for x in steps if x + box_width <= width)
        skyline[x : x + box_width] = y + box_height
        corners[index] = (x, y)
    return [corners[index] for index in range(len(sizes))], int(skyline.max())


def pack(images, rows=1):
    """The texture, and each image's [x, y, width, height] in it. Its height is a multiple of `rows`."""
    sizes = [(image.width + 2 * BORDER, image.height + 2 * BORDER) for image in images]
    side = int(sum(width * height for width, height in sizes) ** 0.5)
    narrowest = max(side * 3 // 4, *(width for width, _ in sizes))
    widths = range(narrowest, min(narrowest + side, LARGEST_TEXTURE) + 1, max(WIDTH_STEP, side // 10))
    layouts = []
    for width in widths:
        corners, height = _place(sizes, width)
        layouts.append((width, corners, math.ceil(height / rows) * rows))
    layouts = [layout for layout in layouts if layout[2] <= LARGEST_TEXTURE]
    if not layouts:
        raise AssetError(f"the pictures do not fit on one texture of {LARGEST_TEXTURE} pixels a side")
    width, corners, height = min(layouts, key=lambda layout: layout[0] * layout[2])

    texture = Image.new("RGBA", (width, height))
    for image, corner in zip(images, corners):
        texture.paste(Image.fromarray(numpy.pad(image, ((BORDER, BORDER), (BORDER, BORDER), (0, 0)), "edge")), corner)
    return texture, [[x + BORDER, y + BORDER, *image.size] for image, (x, y) in zip(images, corners)]


def alone(pieces):
    """The texture of these pieces by themselves, as a PNG, and their listing."""
    texture, rects = pack(pieces.images)
    return encode(texture), pieces.listing(rects)


def visible_box(image):
    """The part that is not clear, with a clear pixel left around it for the filter to fade into."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    return max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height)
