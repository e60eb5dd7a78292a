"""Sheets and fonts that are drawn together, packed onto one texture at each resolution so that they batch together.

`NAME.page.yaml` lists them: `sheets:` by path (relative to it or to assets/), `fonts:` by name, from the `*.font.yaml`
files in its folder and below. It becomes `NAME.page`, which gives the texture's size and its bands `NAME-0.png`,
`NAME-1.png`... (rows stacked from the top, decoded side by side), and each member's own `.plist` or `.fnt`, with its
rectangles in the page's pixels. A member's own rule then writes neither its texture nor its listing.
"""

import itertools
import math
import posixpath
from typing import Callable, NamedTuple

from . import commands, documents, fonts, packing, pictures, sheets
from .cache import cached, code_of
from .data import compact_json
from .documents import as_list
from .errors import AssetError, check_keys, unknown, within
from .rules import is_ingredient

SUFFIX = ".page.yaml"
BANDS = 8  # About as many as a phone has cores, which decode them at once.
BAND_STEP = 128  # The bands' height is a multiple of it, so that their halvings are those of the whole page.


class Member(NamedTuple):
    source: str
    file_name: str  # Its listing's, beside the outputs of its source.
    ingredients: object  # All that its pieces depend on.
    pieces: Callable  # From the scales to its packing.Pieces at each.
    listing: Callable  # From the texture's path and its pieces' listing to the file that the game reads.


def draws(job, source, font=None):
    """Whether a page draws that sheet, or that font of the source."""
    for path in job.glob("*" + SUFFIX):
        try:
            with within(path):
                listed_sheets, listed_fonts = _listed(job, path)
        except AssetError:
            continue  # The page's own build tells of it.
        if font is None and source in listed_sheets:
            return True
        if font in listed_fonts and source.startswith(posixpath.dirname(path) + "/"):
            return True
    return False


def build(job):
    listed_sheets, listed_fonts = _listed(job, job.source)
    members = [_sheet(job, path) for path in listed_sheets] + _fonts(job, listed_fonts)
    if not members:
        raise AssetError("the page lists no sheets or fonts")
    targets = job.targets()
    scales = [scale for _, scale in targets]
    for member in members:
        if [scale for _, scale in job.targets(member.source)] != scales:
            raise AssetError(f"{member.source} is not made at the page's resolutions")

    ingredients = (code_of("pages", "sheets", "fonts", "packing", "pictures"), [m.ingredients for m in members], scales)
    made = cached(ingredients, lambda: _pages(members, scales))
    for index, ((folder, _), (size, bands, listings)) in enumerate(zip(targets, made)):
        names = [f"{job.name}-{band}.png" for band in range(len(bands))]
        for name, png in zip(names, bands):
            job.write(f"{folder}/{name}", png)
        page = f"{folder}/{job.name}.page"
        job.write(page, compact_json({"size": size, "bands": names}))
        for member, listing in zip(members, listings):
            member_folder = job.targets(member.source)[index][0]
            texture = posixpath.relpath(page, member_folder)
            job.write(f"{member_folder}/{member.file_name}", member.listing(texture, listing))


def _listed(job, path):
    """The sheets' folders and the fonts' names that the page lists."""
    declaration = documents.load(job, path)
    check_keys(declaration, ("sheets", "fonts"))
    listed_sheets = [job.locate(reference, path) for reference in as_list(declaration.get("sheets", []))]
    listed_fonts = [str(name) for name in as_list(declaration.get("fonts", []))]
    for listed in listed_sheets, listed_fonts:
        if repeated := [each for each in set(listed) if listed.count(each) > 1]:
            raise AssetError(f'the page lists "{repeated[0]}" twice')
    return listed_sheets, listed_fonts


def _sheet(job, path):
    if not path.endswith(".sheet"):
        raise AssetError(f"{path} is not a sheet")
    with within(path):
        found = sheets.pictures_of(job, path)
    name = posixpath.basename(path).split(".")[0]
    return Member(path, f"{name}.plist", found, lambda scales: sheets.pieces(found, scales), sheets.listing)


def _fonts(job, names):
    described = {}
    for path in job.glob(f"{job.folder}/*.font.yaml"):
        if is_ingredient(path):
            continue
        with within(path):
            for name, _, style in fonts.styles(job, path):
                if name in described and name in names:
                    raise AssetError(f'{described[name][0]} describes the font "{name}" too')
                described[name] = (path, style)
    members = []
    for name in names:
        if name not in described:
            raise unknown("font", name, described)
        path, style = described[name]
        pieces = lambda scales, style=style: fonts.Typesetter(style).pieces(scales)
        members.append(Member(path, f"{name}.fnt", style, pieces, fonts.listing))
    return members


def _pages(members, scales):
    """At each scale: the page's size, its bands as PNGs, and each member's listing in the page's pixels."""
    by_member = commands.in_parallel(lambda member: member.pieces(scales), members)
    return [_page(pieces) for pieces in zip(*by_member)]


def _page(pieces):
    # Bands that all halve evenly make every mipmap of the page side by side.
    texture, rects = packing.pack([image for each in pieces for image in each.images], BAND_STEP)
    ends = list(itertools.accumulate(len(each.images) for each in pieces))
    listings = [each.listing(rects[end - len(each.images) : end]) for each, end in zip(pieces, ends)]
    height = math.ceil(texture.height / BANDS / BAND_STEP) * BAND_STEP
    tops = range(0, texture.height, height)
    bands = [texture.crop((0, top, texture.width, min(top + height, texture.height))) for top in tops]
    return list(texture.size), commands.in_parallel(pictures.encode, bands), listings
