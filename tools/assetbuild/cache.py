"""Slow results, kept by what went into them and shared by every checkout of the user."""

import functools
import hashlib
import marshal
import os
from pathlib import Path

from .job import write_atomically


@functools.cache
def code_of(*modules):
    """An ingredient that changes when the code of these modules of the package does."""
    return hashlib.sha1(b"".join((Path(__file__).parent / f"{name}.py").read_bytes() for name in modules)).hexdigest()


def cached(ingredients, make):
    """The result of `make()`, plain data that depends on nothing but `ingredients`."""
    key = hashlib.sha256(repr(ingredients).encode()).hexdigest()
    path = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache", "zunovexa", "assets", key[:2], key[2:])
    try:
        return marshal.loads(path.read_bytes())
    except (OSError, EOFError, ValueError):
        result = make()
    try:
        write_atomically(path, marshal.dumps(result))
    except OSError:
        pass  # An unwritable cache only costs time.
    return result
