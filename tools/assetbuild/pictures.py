"""Finds the pictures that sources describe, and renders them."""

import io
import posixpath
from typing import NamedTuple
from xml.etree import ElementTree

from PIL import Image

from . import commands, documents, svg
from .cache import cached, code_of
from .errors import within
from .expressions import as_text


class Picture(NamedTuple):
    name: str
    svg: str
    size: list
    slice: list  # Nine-slice insets, or None.

    def publish(self, job, sheet=None):
        job.publish(f"{self.name}.png", size=self.size, slice=self.slice, sheet=sheet)


def _compose(job, name, path, parameters):
    parameters = dict(parameters)
    width, height = parameters.pop("width", None), parameters.pop("height", None)
    root = svg.Drawing(job).compose(path, parameters)
    own_width, own_height = float(root.get("width")), float(root.get("height"))
    scale = width / own_width if width else height / own_height if height else 1
    size = [round(width or own_width * scale), round(height or own_height * scale)]
    root.attrib.update(width=str(size[0]), height=str(size[1]))
    insets = [round(float(inset) * scale) for inset in root.attrib.pop("slice", "").split()]
    return Picture(name.removesuffix(".png"), ElementTree.tostring(root, "unicode"), size, (insets * 4)[:4] or None)


def in_file(job, path):
    if path.endswith(".svg"):
        variants = svg.variants(job, path) or {posixpath.basename(path).removesuffix(".svg"): {}}
        return [_compose(job, name, path, parameters) for name, parameters in variants.items()]

    found = []
    for _, entries, _ in documents.variants(job, path):
        for reference in documents.as_list(entries.pop("gather", [])):
            source = job.locate(reference, path)
            found += in_file(job, source) if source.endswith((".svg", ".yaml")) else in_folder(job, source)
        for name, entry in entries.items():
            entry = {"src": entry} if isinstance(entry, str) else entry
            with within(name):
                found.append(_compose(job, as_text(name), job.locate(entry.pop("src"), path), entry))
    return found


def in_folder(job, folder):
    found = []
    for path in job.glob(f"{folder}/*"):
        name = path.removeprefix(folder)
        if name.endswith((".svg", ".pictures.yaml")) and not name.endswith(".defs.svg") and "/_" not in name:
            with within(name[1:]):
                found += in_file(job, path)
    return found


def render(picture):
    with within(picture.name):
        png = cached(picture.svg, lambda: commands.run(["rsvg-convert"], picture.svg.encode()))
    return Image.open(io.BytesIO(png)).convert("RGBA")


def render_all(pictures):
    return commands.in_parallel(render, pictures)


def scaled(image, scale):
    size = [max(1, round(side * scale)) for side in image.size]
    return image if scale == 1 else image.resize(size, Image.HAMMING)


def encode(image):
    stream = io.BytesIO()
    is_opaque = image.getextrema()[3][0] == 255
    (image.convert("RGB") if is_opaque else image).save(stream, "PNG")
    return stream.getvalue()


def build(job):
    def write(picture):
        picture.publish(job)
        for folder, scale in job.targets():
            png = cached((code_of("pictures"), picture.svg, scale), lambda: encode(scaled(render(picture), scale)))
            job.write(f"{folder}/{picture.name}.png", png)

    commands.in_parallel(write, in_file(job, job.source))
