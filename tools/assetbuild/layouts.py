"""Layouts and skeletons: node trees written with templates and shorthands become what the engine loads."""

import posixpath
import zlib

from . import colors, documents
from .data import compact_json, read_json
from .documents import as_list, without
from .errors import AssetError, check_keys, pick, within
from .expressions import as_text
from .timelines import Choreography

COMMON_KEYS = "type name tag position size anchor scale rotation color opacity visible z pin fill".split()
SCROLL_KEYS = ["direction", "inner", "bounce", "clip"]

# For each type of node: the key that "type: value" is short for, and its other keys.
TYPES = {
    "node": ("name", []),
    "sprite": ("image", ["flip", "additive"]),
    "image": ("image", ["slice", "additive", "touch"]),
    "panel": ("name", ["background", "image", "slice", "clip", "touch"]),
    "button": ("image", ["pressed", "disabled", "slice", "press"]),
    "checkbox": ("image", ["selectedImage", "selected", "touch"]),
    "bar": ("image", ["slice", "percent"]),
    "slider": ("image", ["bar", "thumb", "slice", "percent"]),
    "scroll": ("name", SCROLL_KEYS),
    "list": ("name", [*SCROLL_KEYS, "spacing"]),
    "label": ("text", ["font", "align", "wrap", "fit"]),
    "text": ("text", ["font", "fontSize", "align", "valign", "outline", "shadow"]),
    "particles": ("file", ["emitting"]),
    "clip": ("name", ["stencil", "threshold"]),
    "skeleton": ("file", ["play", "loop"]),
    "layout": ("file", ["play", "loop"]),
}
SHORTHANDS = ("at", "anim", "bounds", "boundsName", "children", "slot")
PICTURE_KEYS = ("image", "pressed", "disabled", "selectedImage", "bar", "thumb")
FILE_SUFFIXES = {"particles": ".plist", "layout": ".csb"}
CORNER_ANCHORED = ("node", "panel", "clip", "scroll", "list")
PLACES = {
    "center": [0.5, 0.5], "left": [0, 0.5], "right": [1, 0.5], "top": [0.5, 1], "bottom": [0.5, 0],
    "topLeft": [0, 1], "topRight": [1, 1], "bottomLeft": [0, 0], "bottomRight": [1, 0],
}
DEFAULT_FONTS = {"label": "body", "text": "body"}


def build_layout(job):
    for name, description, library in documents.variants(job):
        job.emit(f"{name}.csb", compact_json(Compiler(job, name, library).compile(description)))


def build_skeleton(job):
    for name, description, library in documents.variants(job):
        layout = Compiler(job, name, library).compile(description)
        job.emit(f"{name}.atlas", compact_json({"sheets": layout.pop("sheets")}))
        job.emit(f"{name}.json", compact_json(layout))


class Compiler:
    def __init__(self, job, name, library):
        self._job = job
        self._name = name
        self._library = library
        self._sheets = []
        self._choreography = None
        self._ids = 0

    def compile(self, description):
        description = self._instantiate(description)
        self._sheets = [_with_suffix(sheet, ".plist") for sheet in as_list(description.pop("sheets", []))]
        for sheet in self._sheets:
            self._job.need(sheet)
        self._choreography = Choreography(description.pop("sections", []), self._library, self._picture)
        root = self._node(description, is_root=True, parent_has_size=True)
        timelines = self._choreography.timelines(self._identify)
        return {"sheets": self._sheets, "root": root, **timelines}

    def _instantiate(self, description):
        """Replaces "use" by the template's node: children go to its slot, motions are added, other keys override."""
        if "use" not in description:
            return description
        body, overrides = self._library.instantiate(description["use"], description)
        node = self._instantiate(body)
        if "position" in overrides:
            node = without(node, ("at", "pin"))
        if children := overrides.get("children"):
            slot = _find_slot(node) or node
            slot["children"] = [*slot.get("children", []), *children]
        animations = {**node.get("anim", {}), **overrides.get("anim", {})}
        return {**node, **without(overrides, ["children"]), "anim": animations}

    def _node(self, description, parent_has_size, is_root=False):
        description = _spelled_out(description)
        kind = description.get("type", "node")
        with within(description.get("name", "the root" if is_root else kind)):
            main_key, keys = pick("type", kind, TYPES)
            check_keys(description, (*COMMON_KEYS, *SHORTHANDS, main_key, *keys))
            node = _geometry(description, parent_has_size)
            self._resolve_looks(node, kind)
            self._resolve_files(node, kind)
            if "fit" in node:
                self._fit(node, node.pop("fit"))
            self._choreography.add(node, description.get("anim", {}))

            has_size = is_root or kind != "node" or "size" in node or "fill" in node
            if "stencil" in node:
                node["stencil"] = self._node(self._instantiate(node["stencil"]), has_size)
            for child in description.get("children", []):
                child = _spelled_out(self._instantiate(child))
                for each in (child, *_bounds_of(child)):
                    node.setdefault("children", []).append(self._node(each, has_size))
        return node

    def _resolve_looks(self, node, kind):
        for key in PICTURE_KEYS:
            if key in node:
                node[key] = self._picture(node[key])
        if "image" in node and "slice" in TYPES[kind][1] and "slice" not in node and {"size", "fill"} & node.keys():
            node["slice"] = self._facts(node["image"])["slice"]
        if insets := node.pop("slice", None):
            node["slice"] = (as_list(insets) * 4)[:4]
        if "color" in node:
            node["color"] = colors.rgb(node["color"])
        if "background" in node:
            node["background"] = colors.rgba(node["background"])
        for key in ("outline", "shadow"):
            if key in node and isinstance(node[key][0], str):
                node[key] = colors.rgba(node[key][0]) + node[key][1:]

    def _resolve_files(self, node, kind):
        if kind in DEFAULT_FONTS:
            font = node.get("font", DEFAULT_FONTS[kind])
            node["font"] = font if "." in font else f"fonts/{font}{'.fnt' if kind == 'label' else '.ttf'}"
            node["text"] = self._text(as_text(node.get("text", "")))
            self._job.need(node["font"])
        elif kind == "skeleton":
            self._job.need(node["file"] + ".atlas")
        elif kind in FILE_SUFFIXES:
            node["file"] = _with_suffix(node["file"], FILE_SUFFIXES[kind])
            self._job.need(node["file"])

    def _fit(self, label, width):
        """Shrinks a label until the text written on it is no wider than `width`."""
        advances = self._job.lookup("font", posixpath.basename(label["font"]))["advances"]
        widest = max(sum(advances.get(str(ord(each)), 0) for each in line) for line in label["text"].split("\n"))
        if widest * label.get("scale", [1])[0] > width:
            label["scale"] = [round(width / widest, 4)] * 2

    def _facts(self, picture):
        return self._job.lookup("picture", posixpath.basename(picture))

    def _picture(self, name):
        """Checks a picture's name, and has its sheet loaded with the layout."""
        name = _with_suffix(as_text(name), ".png")
        sheet = self._facts(name)["sheet"]
        if sheet and sheet not in map(posixpath.basename, self._sheets):
            self._sheets.append(sheet)
        return name

    def _text(self, text):
        """"@key" stands for the English text of that key."""
        if not text.startswith("@"):
            return text
        paths = self._job.glob("*_en.json") + self._job.glob("*_en.texts/*")
        tables = [read_json(self._job, path) for path in paths]
        return pick("text key", text[1:], {key: value for table in tables for key, value in table.items()})

    def _identify(self, node):
        if "id" not in node:
            self._ids += 1
            node["id"] = zlib.crc32(f"{self._job.folder}/{self._name}/{self._ids}".encode()) & 0x7FFFFFFF or 1
        return node["id"]


def _with_suffix(name, suffix):
    return name.removesuffix(suffix) + suffix


def _find_slot(node):
    return node if node.get("slot") else next(filter(None, map(_find_slot, node.get("children", []))), None)


def _spelled_out(description):
    """{sprite: coin} is {type: sprite, image: coin}: the first key that names a type says what the node is."""
    description = {key: value for key, value in description.items() if value is not None or key in TYPES}
    kind = description.get("type") or next((key for key in description if key in TYPES), None)
    if "type" in description or kind is None:
        return description
    value = description.pop(kind)
    return {"type": kind, **({} if value is None else {TYPES[kind][0]: value}), **description}


def _geometry(description, parent_has_size):
    node = without(description, SHORTHANDS)
    if "at" in description:
        node["position"] = description["at"]
    is_cornered = description.get("type", "node") in CORNER_ANCHORED
    if "at" in description or not (is_cornered or "position" in description):
        if parent_has_size:
            node.setdefault("pin", "center")
        if is_cornered and {"size", "fill"} & node.keys():
            node.setdefault("anchor", "center")
    for key in ("pin", "anchor"):
        if isinstance(node.get(key), str):
            node[key] = pick("place", node[key], PLACES)
    for key in ("position", "size", "scale", "fill", "pin", "anchor"):
        if key in node:
            node[key] = [round(value + 0, 4) for value in (as_list(node[key]) * 2)[:2]]
    if "name" in node:
        node["name"] = as_text(node["name"])
    return node


def _bounds_of(label):
    """The empty sibling that marks the room which the game fits a text into."""
    if "bounds" not in label:
        return []
    if "name" not in label:
        raise AssetError("a node with bounds needs a name")
    place = {key: label[key] for key in ("at", "position", "pin", "anchor", "rotation") if key in label}
    defaults = {"anchor": "center"} if "position" in label else {"anchor": "center", "at": [0, 0]}
    name = label.get("boundsName", f"{label['name']}Bounds")
    return [{"type": "panel", "name": name, "size": label["bounds"], **defaults, **place}]
