"""Bitmap fonts with their gradient, bevel, outlines and shadow baked in, and the TrueType faces behind them."""

import math
import string
from pathlib import Path

import numpy
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from . import colors, documents, packing, pages, pictures
from .cache import cached, code_of
from .data import compact_json
from .errors import AssetError, check_keys, pick

FACES = {
    "heading": "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf",
    "logo": "/usr/share/fonts/opentype/lobster/lobster.otf",
    "number": "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf",
}
CHARACTER_SETS = {
    "text": string.digits + string.ascii_letters + string.punctuation + " ×’€£…",
    "capitals": string.digits + string.ascii_uppercase + " !\"#$%&'()*+,-./:=?×’€£",
    "digits": string.digits + " $%+,-./:xX×KMBT",
}
DEFAULT_STYLE = {
    "face": "number",
    "size": 64,
    "characters": "text",
    "fill": "#fff",
    "bevel": 0,
    "outlines": [],
    "depth": 0,
    "shadow": None,
    "spacing": 0,
    "lineHeight": 1.15,
}
OVERSAMPLING = 2


def _face_path(name):
    path = Path(pick("face", name, FACES))
    if not path.exists():
        raise AssetError(f"{path} is not installed")
    return path


def copy_face(job):
    for name, recipe, _ in documents.variants(job):
        check_keys(recipe, ["face"])
        job.emit(f"{name}.ttf", _face_path(recipe["face"]).read_bytes())


def build_bitmap(job):
    scales = [scale for _, scale in job.targets()]
    for name, page, style in styles(job, job.source):
        job.publish(f"{name}.fnt", advances=Typesetter(style).advances(scales[0]))
        if pages.draws(job, job.source, name):
            continue
        ingredients = (code_of("fonts", "packing", "pictures"), style, scales)
        made = cached(ingredients, lambda: [packing.alone(each) for each in Typesetter(style).pieces(scales)])
        for (folder, _), (png, metrics) in zip(job.targets(), made):
            job.write(f"{folder}/{page}", png)
            job.write(f"{folder}/{name}.fnt", listing(page, metrics))


def styles(job, path):
    """(name, its own texture's name, style) for each font that the file describes."""
    for name, recipe, library in documents.variants(job, path):
        while "use" in recipe:
            body, overrides = library.instantiate(recipe["use"], recipe)
            recipe = {**body, **overrides}
        page = f"{recipe.pop('page', name)}.png"
        check_keys(recipe, DEFAULT_STYLE)
        yield name, page, {**DEFAULT_STYLE, **recipe}


def listing(page, metrics):
    return compact_json({"page": page, **metrics})


class Typesetter:
    """Paints each glyph once, oversampled, and shrinks it for each resolution. Lengths here are oversampled pixels."""

    def __init__(self, style):
        self._style = style
        size = style["size"] * OVERSAMPLING
        self._font = ImageFont.truetype(str(_face_path(style["face"])), round(size))
        self._characters = CHARACTER_SETS.get(style["characters"], style["characters"])
        self._cap_height = -self._font.getbbox("H", anchor="ls")[1]
        self._line_height = size * style["lineHeight"]
        self._digit_width = max(self._font.getlength(digit) for digit in string.digits)

        # Margins and cells are whole pixels at the smallest resolution too.
        self._grid = 4 * OVERSAMPLING
        self._margin = self._on_grid(size * 0.7)
        self._baseline = self._margin + round((self._line_height + self._cap_height) / 2)

    def pieces(self, scales):
        """What the font puts on a texture at each scale."""
        glyphs = [self._paint(character) for character in self._characters]
        kerning = list(self._kerning())
        return [self._pieces(glyphs, kerning, scale / OVERSAMPLING) for scale in scales]

    def advances(self, scale):
        """How far each character moves the pen at that scale, by its code."""
        scale /= OVERSAMPLING
        return _by_code({character: round(self._advance(character) * scale) for character in self._characters})

    def _pieces(self, glyphs, kerning, scale):
        images = [pictures.scaled(glyph, scale) for glyph in glyphs]
        boxes = [packing.visible_box(image) for image in images]
        margin = round(self._margin * scale)

        def metrics(rects):
            table = {
                character: [*rect, box[0] - margin, box[1] - margin, round(self._advance(character) * scale)]
                for character, box, rect in zip(self._characters, boxes, rects)
            }
            return {
                "lineHeight": round(self._line_height * scale),
                "glyphs": _by_code(table),
                "kerning": [[ord(a), ord(b), round(shift * scale)] for a, b, shift in kerning if round(shift * scale)],
            }

        return packing.Pieces([image.crop(box) for image, box in zip(images, boxes)], metrics)

    def _on_grid(self, length):
        return math.ceil(length / self._grid) * self._grid

    def _advance(self, character):
        width = self._digit_width if character.isdigit() else self._font.getlength(character)
        return width + self._style["spacing"] * OVERSAMPLING

    def _kerning(self):
        widths = {each: self._font.getlength(each) for each in self._characters if each.isalpha()}
        for first in widths:
            for second in widths:
                shift = self._font.getlength(first + second, features=["-liga"]) - widths[first] - widths[second]
                yield first, second, shift

    def _mask(self, character, grown=0):
        advance = self._advance(character)
        size = (self._on_grid(advance) + 2 * self._margin, self._on_grid(self._line_height) + 2 * self._margin)
        mask = Image.new("L", size)
        x = self._margin + (advance - self._font.getlength(character)) / 2
        stroke = round(grown * OVERSAMPLING)
        ImageDraw.Draw(mask).text((x, self._baseline), character, 255, self._font, "ls", stroke_width=stroke)
        return mask

    def _paint(self, character):
        style, face = self._style, self._mask(character)
        layers = [(self._mask(character, width), paint) for width, paint in style["outlines"]]
        if layers:
            layers[0] = (_extruded(layers[0][0], round(style["depth"] * OVERSAMPLING)), layers[0][1])
        layers.append((face, style["fill"]))
        if style["shadow"]:
            drop, blur, color = style["shadow"]
            layers.insert(0, (_shifted(layers[0][0], drop * OVERSAMPLING, blur * OVERSAMPLING), color))
        if bevel := style["bevel"] * OVERSAMPLING:
            layers.append((ImageChops.subtract(face, _shifted(face, bevel, bevel / 3)), "#ffffffe0"))
            layers.append((ImageChops.subtract(face, _shifted(face, -bevel, bevel / 3)), "#40100070"))

        glyph = Image.new("RGBA", face.size)
        for mask, paint in layers:
            layer = self._gradient(paint, face.size)
            layer.putalpha(ImageChops.multiply(layer.getchannel("A"), mask))
            glyph.alpha_composite(layer)
        return glyph

    def _gradient(self, paint, size):
        """Stops, "#colour" or "#colour offset", run from the top of a capital to the baseline."""
        stops = [stop.split() for stop in documents.as_list(paint)]
        offsets = [float(stop[1]) if stop[1:] else index / max(len(stops) - 1, 1) for index, stop in enumerate(stops)]
        heights = (numpy.arange(size[1]) - self._baseline) / self._cap_height + 1
        channels = zip(*(colors.rgba(stop[0]) for stop in stops))
        column = numpy.stack([numpy.interp(heights, offsets, channel) for channel in channels], axis=-1)
        return Image.fromarray(column[:, None].astype(numpy.uint8)).resize(size, Image.NEAREST)


def _by_code(table):
    # A font without small letters shows capitals for them.
    table = {**{character.lower(): entry for character, entry in table.items()}, **table}
    return {str(ord(character)): entry for character, entry in table.items()}


def _shifted(mask, down, blur):
    return ImageChops.offset(mask, 0, round(down)).filter(ImageFilter.GaussianBlur(blur))


def _extruded(mask, depth):
    for _ in range(depth):
        mask = ImageChops.lighter(mask, ImageChops.offset(mask, 0, 1))
    return mask
