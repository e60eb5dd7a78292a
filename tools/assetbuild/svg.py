"""Turns our dialect of SVG (parameters, repetition, includes, shared definitions, shorthands) into plain SVG."""

import functools
import re
from xml.etree import ElementTree
from xml.etree.ElementTree import Element, SubElement

from .errors import AssetError, pick, unknown, within
from .expressions import as_text, is_true, iterate, new_scope, number_or_text, substitute

FACES = {"heading": ("League Spartan", "900"), "logo": ("Lobster Two", "bold"), "number": ("Roboto", "900")}
GRADIENTS = {
    "linear": ("linearGradient", {"x2": "0", "y2": "1"}),
    "across": ("linearGradient", {}),
    "diagonal": ("linearGradient", {"y2": "1"}),
    "radial": ("radialGradient", {}),
    "sphere": ("radialGradient", {"cx": ".4", "cy": ".32", "r": ".75"}),
}
KIT_DEFINITIONS = "kit/svg/*.svg"
PLACEMENT = ("x", "y", "cx", "cy", "width", "height", "rotate")
PRESENTATION = ("id", "transform", "opacity", "filter", "clip-path", "mask", "style", "fx")
CALL = re.compile(r"(\w+)(?:\(([^)]*)\))?")
REFERENCE = re.compile(r"url\(#([^)]+)\)")


@functools.cache
def _parse(text):
    try:
        return ElementTree.fromstring(re.sub(r'\sxmlns(:\w+)?="[^"]*"', "", text).replace("xlink:href", "href"))
    except ElementTree.ParseError as error:
        raise AssetError(f"not valid XML: {error}") from None


def _values(element, scope, skip=("for", "if")):
    """An element's attributes as parameters; each may use the ones before it."""
    values = {}
    for name, text in element.items():
        if name not in skip:
            values[name] = number_or_text(substitute(text, {**scope, **values}))
    return values


def _turns(element, scope):
    turns = iterate(element.get("for"), scope) if "for" in element.attrib else [scope]
    return [turn for turn in turns if is_true(element.get("if", True), turn)]


def _parameters(root, given):
    scope = {**new_scope(), **given}
    for element in root.findall("params"):
        scope.update(_values(element, scope, skip=given))
    return scope


def variants(job, path):
    """The parameters of each picture that the file declares, by name."""
    root, found = _parse(job.read(path)), {}
    for element in root.findall("variant"):
        for turn in _turns(element, _parameters(root, {})):
            values = _values(element, turn)
            found[as_text(values.pop("name"))] = values
    return found


def _references(element):
    for each in element.iter():
        for name, text in each.items():
            yield from [text[1:]] if name == "href" and text.startswith("#") else REFERENCE.findall(text)


def _prefix_ids(root, prefix):
    """Keeps the ids of an included drawing apart from its host's, and from other copies of itself."""
    own = {each.get("id") for each in root.iter() if each.get("id")}
    for each in root.iter():
        for name, text in each.items():
            if name == "id":
                each.set(name, prefix + text)
            elif name == "href" and text[1:] in own:
                each.set(name, f"#{prefix}{text[1:]}")
            else:
                each.set(name, REFERENCE.sub(lambda m: f"url(#{prefix}{m[1]})" if m[1] in own else m[0], text))


class Drawing:
    """One picture being assembled from a file and everything that the file draws on."""

    def __init__(self, job):
        self._job = job
        self._definitions = Element("defs")
        self._generated = {}
        self._shared = {}
        self._includes = 0

    def compose(self, path, parameters):
        """The root of a self-contained SVG."""
        self._learn(self._job.glob(KIT_DEFINITIONS))
        root = self._load(path, parameters)
        root.insert(0, self._definitions)
        self._add_shared_definitions(root)
        root.set("xmlns", "http://www.w3.org/2000/svg")
        return root

    def _learn(self, libraries):
        for library in libraries:
            with within(library):
                elements = _parse(self._job.read(library)).findall(".//*[@id]")
            self._shared.update({element.get("id"): (element, library) for element in elements})

    def _load(self, path, parameters):
        self._learn(self._job.inherited(".defs.svg", path))
        source = _parse(self._job.read(path))
        if "variant" in parameters:
            parameters = {**pick("variant", as_text(parameters["variant"]), variants(self._job, path)), **parameters}
        scope = _parameters(source, parameters)
        root = Element("svg", {name: as_text(substitute(text, scope)) for name, text in source.items()})
        box = root.get("viewBox", f"0 0 {root.get('width')} {root.get('height')}").split()
        root.attrib = {"width": box[2], "height": box[3], "viewBox": " ".join(box), **root.attrib}
        self._expand_children(source, root, scope, path)
        return root

    def _expand_children(self, source, target, scope, path):
        for child in source:
            if child.tag == "let":
                scope = {**scope, **_values(child, scope)}
            elif child.tag not in ("params", "variant"):
                target.extend([self._expand(child, turn, path) for turn in _turns(child, scope)])

    def _expand(self, source, scope, path):
        if source.tag == "include":
            return self._apply_effects(self._include(_values(source, scope), path), path)
        element = Element(source.tag)
        for name, text in source.items():
            if name not in ("for", "if", "params"):
                self._set(element, name, as_text(substitute(text, scope)))
        element.text, element.tail = (text and as_text(substitute(text, scope)) for text in (source.text, source.tail))
        self._expand_children(source, element, scope, path)
        return self._apply_effects(element, path)

    def _set(self, element, name, text):
        call = CALL.fullmatch(text) if name in ("fill", "stroke") else None
        if call and call[1] in GRADIENTS:
            element.set(name, self._define(text, lambda: _gradient(call[1], call[2])))
        elif name == "face":
            element.attrib.update(zip(("font-family", "font-weight"), pick("face", text, FACES)))
        else:
            element.set(name, text)

    def _include(self, values, host):
        path = self._job.locate(values.pop("src"), host)
        place = {name: values.pop(name) for name in PLACEMENT if name in values}
        wrapper = Element("g", {name: as_text(values.pop(name)) for name in PRESENTATION if name in values})
        with within(path):
            root = self._load(path, values)
        self._includes += 1
        _prefix_ids(root, f"i{self._includes}-")
        inherited = {name: text for name, text in root.items() if name not in ("width", "height", "viewBox", "slice")}
        SubElement(wrapper, "g", inherited, transform=_placement(root, place)).extend(root)
        return wrapper

    def _apply_effects(self, element, path):
        """Each effect wraps the one before it. The id moves outwards, so that <use> gets the finished thing."""
        for call in CALL.finditer(element.attrib.pop("fx", "")):
            wrapper = Element("g", filter=self._define(call[0], lambda: self._effect(call[1], call[2], path)))
            for name in sorted({"id", "opacity"} & element.attrib.keys()):
                wrapper.set(name, element.attrib.pop(name))
            wrapper.append(element)
            element = wrapper
        return element

    def _effect(self, name, arguments, path):
        source, _ = pick("effect", name, self._shared)
        given = [number_or_text(argument.strip()) for argument in (arguments or "").split(",") if argument.strip()]
        return self._expand(source, _effect_scope(source, given), path)

    def _define(self, key, make):
        if key not in self._generated:
            element = make()
            self._generated[key] = f"generated{len(self._generated)}"
            element.set("id", self._generated[key])
            self._definitions.append(element)
        return f"url(#{self._generated[key]})"

    def _add_shared_definitions(self, root):
        """Only those in use, so that editing one definition redraws only the pictures that show it."""
        while missing := sorted(set(_references(root)) - {each.get("id") for each in root.iter()}):
            for name in missing:
                if name not in self._shared:
                    raise unknown("id", name, self._shared)
                source, library = self._shared[name]
                self._definitions.append(self._expand(source, _effect_scope(source, []), library))


def _effect_scope(definition, given):
    defaults = [pair.split("=") for pair in definition.get("params", "").split()]
    scope = {**new_scope(), **{name: number_or_text(value) for name, value in defaults}}
    return {**scope, **dict(zip((name for name, _ in defaults), given))}


def _gradient(kind, stops):
    element = Element(*GRADIENTS[kind])
    stops = [stop.split() for stop in stops.split(",")]
    for index, (color, *offset) in enumerate(stops):
        offset = offset[0] if offset else as_text(index / (len(stops) - 1))
        SubElement(element, "stop", {"offset": offset, "stop-color": color})
    return element


def _placement(root, place):
    """The transform that puts an included drawing where it was asked for; one dimension alone keeps its shape."""
    left, top, box_width, box_height = map(float, root.get("viewBox").split())
    own_width, own_height = float(root.get("width")), float(root.get("height"))
    width = place.get("width", own_width * place.get("height", own_height) / own_height)
    height = place.get("height", own_height * width / own_width)
    x = place.get("cx", place.get("x", 0) + width / 2)
    y = place.get("cy", place.get("y", 0) + height / 2)
    return (
        f"translate({x} {y}) rotate({place.get('rotate', 0)}) scale({width / box_width} {height / box_height}) "
        f"translate({-left - box_width / 2} {-top - box_height / 2})"
    )
