"""Pictures that lie about their size, and pages whose files are no plain files of theirs. The game refuses each with
one line and without taking memory for it, never waits on a pipe, and still starts and plays."""

import io
import os
import pathlib
import signal
import struct
import subprocess
import sys
import tempfile
import zipfile
import zlib

from PIL import Image

import downloads
import soak

ROOT = pathlib.Path(__file__).resolve().parents[2]
BUTTON = ROOT / "build/assets/downloads/bundles/level3/button_HDR.zip"
BUTTON_PICTURE = "Base_Sprite.png"
MEGABYTE = 1 << 20
# What a refused picture may cost beyond the honest lobby: far less than any size that the liars claim.
SPARE_MEMORY = 40 * MEGABYTE
DAMAGED = "the picture is damaged"
# A script that waits on a pipe never ends; an honest one takes well under this, sanitizers and all.
SECONDS_FOR_A_SCRIPT = 300
# Where the lobby looks at its button, once the button's parts are downloaded.
VISIT = ["lobby", f"until file:ModuleLevelConfig/LevelParts_3/{BUTTON_PICTURE} != \"\"", "scroll to level 3", "wait 2",
         "state"]
# The sheet of the button's animated part, for which a page then stands in.
SHEET = "files/ModuleLevelConfig/LevelParts_3/CharmsAnimation.plist"
SHEET_PICTURE = "CharmsAnimation.png"
# Within the bound of a side, and far more pixels than a button shows; a refusal that draws the lobby may cost this much
# more than the honest lobby, drawn.
VAST_SIDE = 8192
VAST_SPARE_MEMORY = 64 * MEGABYTE
# The rows of a page's bands but the last.
BAND_ROWS = 128
# An honest page, and the ways of spoiling one (see spoil_sheet).
PAGE_KINDS = ["honest", "band-fifo", "band-link", "linked", "outside"]


def jpeg_claiming(side):
    """A small JPEG, its frame header claiming to be that many pixels square."""
    out = io.BytesIO()
    Image.new("RGB", (16, 16), (200, 30, 40)).save(out, "JPEG", quality=50, subsampling=2)
    data = bytearray(out.getvalue())
    struct.pack_into(">HH", data, data.index(b"\xff\xc0") + 5, side, side)
    return bytes(data)


def one_colour_png(side):
    """An honest PNG of side x side opaque pixels of one colour, made a row at a time: a few tens of kilobytes."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    packer = zlib.compressobj(9)
    row = b"\0" + bytes((200, 30, 40, 255)) * side
    pixels = b"".join(packer.compress(row) for _ in range(side)) + packer.flush()
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", pixels) + chunk(b"IEND", b""))


def button_with(picture):
    """The machine's button parts, the picture replaced."""
    out = io.BytesIO()
    with zipfile.ZipFile(BUTTON) as source, zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
        for info in source.infolist():
            archive.writestr(info.filename, picture if info.filename == BUTTON_PICTURE else source.read(info))
    return out.getvalue()


def play_checked(lines, *options):
    """Plays a script to its end under a measure, and gives its peak memory in bytes and what it logged. A game that
    froze is ended, with whatever it started."""
    command = [sys.executable, "-c", downloads.MEASURED, soak.PLAYTEST, *map(str, options), "-"]
    with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                          errors="replace", start_new_session=True) as run:
        try:
            out, log = run.communicate("\n".join(lines), timeout=SECONDS_FOR_A_SCRIPT)
        except subprocess.TimeoutExpired as error:
            os.killpg(run.pid, signal.SIGKILL)
            run.communicate()
            raise soak.Failure("the game froze") from error
    if run.returncode != 0:
        raise soak.Failure("\n".join(log.splitlines()[-60:]))
    return int(out.split()[-1]), log


def expect_lines(log, about, count):
    """The refusal is told once in each start of the game."""
    lines = [line for line in log.splitlines() if DAMAGED in line]
    if len(lines) != count or not all(about in line for line in lines):
        raise soak.Failure(f"wanted {count} lines that {about} is damaged, and the game logged {lines}")


def lying_button(side):
    """The button's picture claims side x side pixels: refused once for each start, and the lobby plays on."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(scratch)
        archive = folder / "button_HDR.zip"
        archive.write_bytes(button_with(jpeg_claiming(side)))
        serving = f'always "backend download file bundles/level3/button_HDR.zip {archive}"'
        honest, _ = play_checked(VISIT, "--data", folder / "honest")
        peak, log = play_checked([serving, f'expect error "{DAMAGED}"', *VISIT], "--data", folder / "data")
        expect_lines(log, BUTTON_PICTURE, 1)
        if peak > honest + SPARE_MEMORY:
            raise soak.Failure(f"refusing the picture took {(peak - honest) // MEGABYTE} MiB more than "
                               "the honest lobby")
        # The refused file is still in the data folder.
        _, log = play_checked([f'expect error "{DAMAGED}"', *VISIT, *soak.STILL_PLAYS], "--data", folder / "data")
        expect_lines(log, BUTTON_PICTURE, 1)


def vast_button():
    """The button's picture is an honest PNG of more pixels than a button shows: refused once for each start, with the
    lobby drawn at no more cost in memory than the honest one."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(scratch)
        archive = folder / "button_HDR.zip"
        archive.write_bytes(button_with(one_colour_png(VAST_SIDE)))
        serving = f'always "backend download file bundles/level3/button_HDR.zip {archive}"'
        honest, _ = play_checked(["profile", *VISIT], "--data", folder / "honest")
        peak, log = play_checked([serving, f'expect error "{DAMAGED}"', "profile", *VISIT], "--data", folder / "data")
        expect_lines(log, BUTTON_PICTURE, 1)
        if peak > honest + VAST_SPARE_MEMORY:
            raise soak.Failure(f"refusing the picture took {(peak - honest) // MEGABYTE} MiB more than "
                               "the honest lobby")
        _, log = play_checked([f'expect error "{DAMAGED}"', "profile", *VISIT, *soak.STILL_PLAYS], "--data",
                              folder / "data")
        expect_lines(log, BUTTON_PICTURE, 1)


def write_page(folder, name, picture):
    """The picture cut into bands beside a page of that name, in that folder."""
    with Image.open(picture) as whole:
        bands = []
        for number, top in enumerate(range(0, whole.height, BAND_ROWS)):
            bands.append(f"{name}-{number}.png")
            whole.crop((0, top, whole.width, min(top + BAND_ROWS, whole.height))).save(folder / bands[-1])
        (folder / f"{name}.page").write_text(f'{{"size": [{whole.width}, {whole.height}], "bands": '
                                             f'[{", ".join(map(soak.quoted, bands))}]}}')
    return bands


def spoil_sheet(data, elsewhere, kind):
    """Points the sheet at a page of its picture, which that kind of spoiling leaves no plain file of the sheet's
    folder, and gives the page's name."""
    sheet = data / SHEET
    folder = sheet.parent
    picture = folder / SHEET_PICTURE
    if kind == "outside":
        write_page(elsewhere, "Outside", picture)
        texture = "../" * 12 + str(elsewhere / "Outside.page").lstrip("/")
    elif kind == "linked":
        write_page(elsewhere, "Linked", picture)
        (folder / "Linked.page").symlink_to(elsewhere / "Linked.page")
        texture = "Linked.page"
    else:
        last = folder / write_page(folder, "Banded", picture)[-1]
        if kind == "band-fifo":
            last.unlink()
            os.mkfifo(last)
        elif kind == "band-link":
            last.rename(elsewhere / last.name)
            last.symlink_to(elsewhere / last.name)
        texture = "Banded.page"
    sheet.write_text(sheet.read_text().replace(f"<string>{SHEET_PICTURE}</string>", f"<string>{texture}</string>"))
    return texture.rsplit("/", 1)[-1]


def page_case(kind):
    """The button's animated part names a page that is no plain file of its folder: one line in each start, no wait,
    and the game plays on. An honest page shows as the part's own picture did."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(scratch)
        data = folder / "data"
        play_checked(VISIT, "--data", data)
        elsewhere = folder / "elsewhere"
        elsewhere.mkdir()
        named = spoil_sheet(data, elsewhere, kind)
        # The part's frames are gone with its picture, and the nodes that wanted them say so.
        errors = [] if kind == "honest" else [soak.ANY_ERROR]
        _, log = play_checked([*errors, *VISIT, "restart", *VISIT, *soak.STILL_PLAYS], "--data", data)
        expect_lines(log, named, 0 if kind == "honest" else 2)


def cases(short):
    for side in [12000, 60000]:
        yield f"picture-lie-{side}", lying_button, side
    yield f"picture-vast-{VAST_SIDE}", vast_button
    for kind in ["honest", "band-fifo", "outside"] if short else PAGE_KINDS:
        yield f"picture-page-{kind}", page_case, kind
