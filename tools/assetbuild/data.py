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


def build_property_list(job):
    job.emit(f"{job.name}.plist", property_list(documents.expand(documents.load(job), new_scope())))
