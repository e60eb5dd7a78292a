"""A folder of pictures becomes one texture and the list of its frames."""

from collections import Counter

from . import packing, pages, pictures
from .cache import cached, code_of
from .data import property_list
from .errors import AssetError


def build(job):
    found = pictures_of(job, job.source)
    for picture in found:
        picture.publish(job, sheet=f"{job.name}.plist")
    if pages.draws(job, job.source):
        return

    ingredients = (code_of("sheets", "packing", "pictures"), found, [scale for _, scale in job.targets()])
    sheets = cached(ingredients, lambda: [packing.alone(each) for each in pieces(found, ingredients[-1])])
    for (folder, _), (png, frames) in zip(job.targets(), sheets):
        job.write(f"{folder}/{job.name}.png", png)
        job.write(f"{folder}/{job.name}.plist", listing(f"{job.name}.png", frames))


def pictures_of(job, folder):
    found = pictures.in_folder(job, folder)
    if not found:
        raise AssetError("the sheet has no pictures")
    for name, count in Counter(picture.name for picture in found).items():
        if count > 1:
            raise AssetError(f'{count} pictures are named "{name}"')
    return found


def listing(texture, frames):
    return property_list({"texture": texture, "frames": frames})


def pieces(found, scales):
    """What the sheet puts on a texture at each scale."""
    # Aliases of one drawing share their pixels.
    distinct = list({picture.svg: picture for picture in found}.values())
    originals = pictures.render_all(distinct)
    return [_pieces(found, distinct, [pictures.scaled(image, scale) for image in originals]) for scale in scales]


def _pieces(found, distinct, images):
    boxes = [
        (0, 0, *image.size) if picture.slice else packing.visible_box(image) for picture, image in zip(distinct, images)
    ]

    def frames(rects):
        by_drawing = {
            picture.svg: {"rect": rect, "offset": list(box[:2]), "source": list(image.size)}
            for picture, image, box, rect in zip(distinct, images, boxes, rects)
        }
        return {f"{picture.name}.png": by_drawing[picture.svg] for picture in found}

    return packing.Pieces([image.crop(box) for image, box in zip(images, boxes)], frames)
