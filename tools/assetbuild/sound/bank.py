"""Reads sound sources, resolving templates and references, and writes their Ogg files."""

import fnmatch

from .. import commands, documents
from ..cache import cached, code_of
from ..errors import pick, within
from ..expressions import as_text
from ..job import nearest
from . import mixing

CODE = ("sound/mixing", "sound/score", "sound/midi", "sound/synths", "sound/signals")


def build(job):
    def write(entry):
        name, recipe = entry
        with within(name):
            job.emit(f"{name}.ogg", cached((code_of(*CODE), recipe), lambda: mixing.produce(recipe)))

    recipes = {name: _resolve(job, job.source, name, *entry) for name, entry in _entries(job, job.source).items()}
    commands.in_parallel(write, recipes.items())


def _entries(job, path):
    """Name -> (recipe as written, library), from a file of one sound or of many."""
    found = {}
    for name, content, library in documents.variants(job, path):
        sounds = content if fnmatch.fnmatch(path, "*.sounds.yaml") else {name: content}
        found.update({as_text(name): (recipe, library) for name, recipe in sounds.items()})
    return found


def _resolve(job, path, name, recipe, library):
    """A recipe that stands alone, and so can be the key of its own cached result."""
    with within(name):
        if isinstance(recipe, str):
            recipe = {"alias": recipe}
        elif isinstance(recipe, list):
            recipe = {"layers": recipe}
        if "alias" in recipe:
            return {**_named(job, path, recipe["alias"]), **documents.without(recipe, ["alias"])}
        while "use" in recipe:
            body, overrides = library.instantiate(recipe["use"], recipe)
            recipe = {**body, **overrides}
        if "sound" in recipe:
            return {**documents.without(recipe, ["sound"]), "layers": [_named(job, path, recipe["sound"])]}
        if "layers" in recipe:
            layers = enumerate(recipe["layers"], 1)
            return {**recipe, "layers": [_resolve(job, path, f"layer {n}", layer, library) for n, layer in layers]}
        return recipe


def _named(job, asker, name):
    # Only files that spell the name out, or compute names, are worth expanding.
    paths = [path for path in job.glob("*.sound*.yaml") if name in path + job.read(path) or "$" in job.read(path)]
    owners = {}
    for path in paths:
        for each, entry in _entries(job, path).items():
            if entry[0] not in (each, {"alias": each}):
                owners.setdefault(each, {})[path] = entry
    path = nearest(asker, pick("sound", name, owners))
    return _resolve(job, path, name, *owners[name][path])
