"""What the backend serves of machines, promotions and other games, packed from what the earlier stages built."""

import io
import zipfile

from . import documents
from .errors import AssetError
from .rules import RESOLUTIONS, ROOTS

SHIPPED, DOWNLOADS = ROOTS["game"], ROOTS["downloads"]
ALREADY_COMPRESSED = (".png", ".ogg")


def archive(files):
    """The same bytes for the same files: an entry's date is left at the format's first day."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as output:
        for name, contents in files.items():
            method = zipfile.ZIP_STORED if name.endswith(ALREADY_COMPRESSED) else zipfile.ZIP_DEFLATED
            output.writestr(zipfile.ZipInfo(name), contents, method)
    return buffer.getvalue()


def pack_machine(job, level):
    def pack(name, files):
        if not files:
            raise AssetError(f'level {level} has nothing for "{name}.zip"')
        job.write(f"{DOWNLOADS}/bundles/level{level}/{name}.zip", archive(files))

    folder = f"{DOWNLOADS}/levels/level{level}/"
    pack("common", {name: data for name, data in job.built(folder).items() if not name.startswith(("gfx/", "sfx/"))})
    pack("sfx", job.built(f"{folder}sfx/"))
    for resolution in RESOLUTIONS:
        pack(f"gfx_{resolution}", job.built(f"{folder}gfx/{resolution}/"))
        # The button ships too, so that it shows offline. Downloaded, its picture has another name.
        button = job.built(f"{SHIPPED}/levels/level{level}/gfx/{resolution}/")
        pack(f"button_{resolution}", {name.replace("level_button", "Base_Sprite"): data for name, data in button.items()})


def copy_jackpot(job, level):
    name = f"Jackpot{level}.json"
    job.write(f"{DOWNLOADS}/jackpots/{name}", job.read(f"game/levels/level{level}/{name}"))


def pack_promotion(job, name):
    """One package for each resolution: the layout, and that resolution's folder of pictures."""
    files = job.built(f"{DOWNLOADS}/promotions/{name}/")
    for resolution in RESOLUTIONS:
        wanted = {path: data for path, data in files.items() if "/" not in path or path.startswith(f"{resolution}/")}
        job.write(f"{DOWNLOADS}/promotions/{name}-{resolution}.zip", archive(wanted))


def pack_more_games(job, folder, configurations):
    for name, data in job.built(f"{SHIPPED}/{configurations}/").items():
        job.write(f"{DOWNLOADS}/{folder}/{name}", data)
    for resolution in RESOLUTIONS:
        pictures = job.built(f"{DOWNLOADS}/{folder}/{resolution}/")
        job.write(f"{DOWNLOADS}/{folder}/Resources-{resolution}.zip", archive(pictures))


def build(job):
    source = documents.load(job)
    for level in source["machines"]:
        pack_machine(job, level)
    for level in source["jackpots"]:
        copy_jackpot(job, level)
    for name in source["promotions"]:
        pack_promotion(job, name)
    pack_more_games(job, **source["moreGames"])
