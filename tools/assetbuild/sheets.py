"""A folder of pictures becomes one texture and the list of its frames."""

from collections import Counter

from . import packing, pictures
from .cache import cached, code_of
from .data import property_list
from .errors import AssetError


def build(job):
    found = pictures.in_folder(job, job.source)
    if not found:
        raise AssetError("the sheet has no pictures")
    for name, count in Counter(picture.name for picture in found).items():
        if count > 1:
            raise AssetError(f'{count} pictures are named "{name}"')

    ingredients = (code_of("sheets", "packing", "pictures"), found, [scale for _, scale in job.targets()])
    sheets = cached(ingredients, lambda: _pack_at_each_scale(found, ingredients[-1]))
    for (folder, _), (png, frames) in zip(job.targets(), sheets):
        job.write(f"{folder}/{job.name}.png", png)
        job.write(f"{folder}/{job.name}.plist", property_list({"texture": f"{job.name}.png", "frames": frames}))
    for picture in found:
        picture.publish(job, sheet=f"{job.name}.plist")


def _pack_at_each_scale(found, scales):
    # Aliases of one drawing share their pixels.
    distinct = list({picture.svg: picture for picture in found}.values())
    originals = pictures.render_all(distinct)
    return [_pack(found, distinct, [pictures.scaled(image, scale) for image in originals]) for scale in scales]


def _pack(found, distinct, images):
    boxes = [
        (0, 0, *image.size) if picture.slice else packing.visible_box(image) for picture, image in zip(distinct, images)
    ]
    texture, rects = packing.pack([image.crop(box) for image, box in zip(images, boxes)])
    frames = {
        picture.svg: {"rect": rect, "offset": list(box[:2]), "source": list(image.size)}
        for picture, image, box, rect in zip(distinct, images, boxes, rects)
    }
    return pictures.encode(texture), {f"{picture.name}.png": frames[picture.svg] for picture in found}
