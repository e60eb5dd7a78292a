"""Runs the external renderers and encoders, no more at once than the build was allowed."""

import os
import subprocess
import threading
from concurrent.futures import ThreadPoolExecutor

from .errors import AssetError

THREADS_PER_JOB = 4

_slots = threading.Semaphore(os.cpu_count())


def share_slots(slots):
    global _slots
    _slots = slots


def run(arguments, stdin=b""):
    """The command's standard output."""
    with _slots:
        try:
            result = subprocess.run(arguments, input=stdin, capture_output=True, check=False)
        except FileNotFoundError:
            raise AssetError(f"{arguments[0]} is not installed") from None
    if result.returncode != 0:
        raise AssetError(f"{arguments[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def in_parallel(function, items):
    """Maps a function that spends its time in external commands."""
    with ThreadPoolExecutor(THREADS_PER_JOB) as pool:
        return list(pool.map(function, items))
