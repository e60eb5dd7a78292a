"""What all YAML sources share: parameters, variants, repetition, conditions and templates."""

import functools

import yaml

from .errors import AssetError, check_keys, pick, within
from .expressions import as_text, is_true, iterate, new_scope, substitute

LIBRARY_KEYS = ("params", "templates", "motions")
DIRECTIVES = ("for", "let", "if")


@functools.cache
def _parse(text):
    try:
        return yaml.load(text, yaml.CSafeLoader)
    except yaml.YAMLError as error:
        raise AssetError(" ".join(str(error).replace('in "<unicode string>", ', "at ").split())) from None


def load(job, path=None):
    """The file's content, which is shared and must not be changed."""
    return _parse(job.read(path)) or {}


def as_list(value):
    return list(value) if isinstance(value, (list, tuple)) else [value]


def without(mapping, keys):
    return {key: value for key, value in mapping.items() if key not in keys}


def bind(definitions, scope):
    """The scope with these names added; each may use the ones before it."""
    scope = dict(scope)
    for name, value in definitions.items():
        scope[name] = expand(value, scope)
    return scope


def expand(value, scope):
    if isinstance(value, str):
        return substitute(value, scope)
    if isinstance(value, list):
        return [result for item in value for result in _expand_item(item, scope)]
    if isinstance(value, dict):
        return _expand_mapping(value, scope)
    return value


def _is_loop(key):
    return isinstance(key, str) and key.startswith("for ")


def _expand_mapping(mapping, scope):
    result = {}
    for key, value in mapping.items():
        if _is_loop(key):
            for turn in iterate(key.removeprefix("for "), scope):
                result.update(expand(value, turn))
        else:
            result[expand(key, scope)] = expand(value, scope)
    return result


def _expand_item(item, scope):
    """What one item of a list stands for: nothing, itself or many."""
    if not isinstance(item, dict):
        return [expand(item, scope)]
    if len(item) == 1 and _is_loop(key := next(iter(item))):
        turns = iterate(key.removeprefix("for "), scope)
        return [result for turn in turns for result in expand(as_list(item[key]), turn)]
    turns = iterate(item["for"], scope) if "for" in item else [scope]
    turns = [bind(item["let"], turn) for turn in turns] if "let" in item else turns
    return [expand(without(item, DIRECTIVES), turn) for turn in turns if is_true(item.get("if", True), turn)]


class Library:
    """The constants, templates and motions that a file can use: the kit's, its folders', its imports and its own."""

    def __init__(self, job, path):
        self.templates, self.motions, self.scope = {}, {}, new_scope()
        document = load(job, path)
        imports = [job.locate(reference, path) for reference in as_list(document.get("import", []))]
        for library in job.inherited(".lib.yaml", path) + imports:
            with within(library):
                content = load(job, library)
                check_keys(content, LIBRARY_KEYS)
                self._add(content)
        self._add(document)

    def _add(self, content):
        self.templates.update(content.get("templates", {}))
        self.motions.update(content.get("motions", {}))
        self.scope = bind(content.get("params", {}), self.scope)

    def instantiate(self, name, given):
        """The template's body for the given parameters, and the given keys that are not parameters."""
        template = pick("template", name, self.templates)
        defaults = template.get("params", {})
        with within(f"template {name}"):
            scope = {**self.scope, **{key: given[key] for key in defaults if key in given}}
            scope = bind(template.get("let", {}), bind(without(defaults, given), scope))
            return expand(without(template, ("params", "let")), scope), without(given, (*defaults, "use"))


def variants(job, path=None):
    """(name, expanded content, library) for each thing that the file describes: itself, or each of its variants."""
    path = path or job.source
    document, library = load(job, path), Library(job, path)
    body = without(document, (*LIBRARY_KEYS, "import", "variants", "let"))
    own_name = path.rsplit("/", 1)[-1].rsplit(".", 2)[0]
    for name, parameters in expand(document.get("variants", {own_name: {}}), library.scope).items():
        scope = bind(document.get("let", {}), {**library.scope, **(parameters or {})})
        yield as_text(name), expand(body, scope), library
