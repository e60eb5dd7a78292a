"""Checks that the sounds and skeletons which a machine's settings name are really built."""

from .data import read_json

SKELETON_KEYS = ("SpineAnimationFileName", "TensionSequence")
PLAYLIST_SETTINGS = ("continuation", "sequence")


def _texts(value, key=None):
    """Every text in a JSON value, with the nearest key above it."""
    if isinstance(value, dict):
        for name, member in value.items():
            yield from _texts(member, name)
    elif isinstance(value, list):
        for item in value:
            yield from _texts(item, key)
    elif isinstance(value, str) and value:
        yield key, value


def check_assets(job):
    settings = read_json(job)
    for key, name in _texts(settings.get("Sounds")):
        if key not in PLAYLIST_SETTINGS:
            job.need(f"{name}.ogg")
    for key, name in _texts(settings):
        if key in SKELETON_KEYS:
            job.need(f"{name}.atlas")
