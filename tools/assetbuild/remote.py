"""Backend classes: the rows that the embedded backend serves, and the shipped copy made from the same rows."""

from . import data
from .errors import AssetError
from .rules import ROOTS

DEFAULT_DATE = "2026-01-01T00:00:00.000Z"


def nulls_as_text(value):
    """A property list has no null, and the game reads the backend's as the empty text too."""
    if isinstance(value, dict):
        return {key: nulls_as_text(member) for key, member in value.items()}
    if isinstance(value, list):
        return [nulls_as_text(element) for element in value]
    return "" if value is None else value


def complete_rows(class_name, rows):
    """Adds the columns that the backend gives every row, where the source leaves them out."""
    return [
        {"objectId": f"{class_name}{index}", "createdAt": DEFAULT_DATE, "updatedAt": DEFAULT_DATE, **row}
        for index, row in enumerate(rows)
    ]


def build_class(job):
    source = data.read_json(job)
    rows = source.get("results") if isinstance(source, dict) else None
    if not isinstance(rows, list) or not all(isinstance(row, dict) for row in rows):
        raise AssetError('a class needs "results", a list of rows')
    if extra := sorted(set(source) - {"results", "shipped"}):
        raise AssetError(f'a class has "results" and "shipped", but no "{extra[0]}"')

    reply = {"results": complete_rows(job.name, rows)}
    job.emit(f"{job.name}.json", data.compact_json(reply))
    if "shipped" in source:
        job.write(f"{ROOTS['game']}/{source['shipped']}", data.property_list(nulls_as_text(reply)))
