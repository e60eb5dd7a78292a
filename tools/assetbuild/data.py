"""Plain data files."""

import json
import plistlib

from . import documents
from .errors import AssetError
from .expressions import new_scope


def read_json(job, path=None):
    try:
        return json.loads(job.read(path))
    except ValueError as error:
        raise AssetError(f"{path or 'this'} is not valid JSON: {error}") from None


def compact_json(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False)


def property_list(value):
    return plistlib.dumps(value, sort_keys=False)


def copy_json(job):
    read_json(job)
    job.emit(job.source.rsplit("/", 1)[-1], job.read())


def merge_texts(job):
    """One string table from a folder of them, so that each module keeps its texts in a file of its own."""
    table = {}
    for path in job.glob(f"{job.source}/*"):
        texts = read_json(job, path)
        if repeated := sorted(table.keys() & texts.keys()):
            raise AssetError(f'{path} repeats the text key "{repeated[0]}"')
        table.update(texts)
    job.emit(f"{job.name}.json", compact_json(table))


def build_property_list(job):
    job.emit(f"{job.name}.plist", property_list(documents.expand(documents.load(job), new_scope())))
