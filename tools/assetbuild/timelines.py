"""Lays the motions of a layout's nodes end to end, section by section, as one timeline."""

import fnmatch
import math
from collections import defaultdict

from . import motions
from .documents import as_list
from .errors import AssetError, check_keys, unknown, within
from .motions import Key

# Sections that the loader plays by itself: one for ever, the other once.
AMBIENT, INTRO = "ambient", "intro"

# Templates cannot know what a layout calls its sections, so they animate these roles, which sections take on.
ROLES = {
    "in": ("appear", "popup_appearance", "show", INTRO),
    "loop": ("idle", "popup_loop"),
    "out": ("disappear", "popup_disappearance", "hide"),
}
STILL_SECTION_LENGTH = 30
AXES = {"x": ("position", 0), "y": ("position", 1), "scaleX": ("scale", 0), "scaleY": ("scale", 1)}
DEFAULT_POSE = {
    "position": [0, 0], "scale": [1, 1], "rotation": 0, "opacity": 255, "color": [255] * 3, "visible": True,
    "image": "",
}


class Section:
    def __init__(self, name, description):
        description = description if isinstance(description, dict) else {"length": description}
        check_keys(description, ("length", "as", "events", "play"))
        self.name = name
        self.roles = as_list(description.get("as", [role for role, names in ROLES.items() if name in names]))
        self.events = description.get("events", {})
        self.plays = description.get("play", {})
        self.motions = []  # (node, motion)
        self._length = description.get("length")

    @property
    def length(self):
        natural = max([0, *self.events, *(motion.end for _, motion in self.motions)])
        return self._length or math.ceil(natural) or STILL_SECTION_LENGTH


class Choreography:
    """Collects who moves how in which section. Nodes are the compiled ones; `picture` checks and names an image."""

    def __init__(self, sections, library, picture):
        described = sections if isinstance(sections, dict) else dict.fromkeys(sections)
        self._sections = [Section(name, description) for name, description in {AMBIENT: None, **described}.items()]
        self._library = library
        self._picture = picture
        self._nodes = []

    def add(self, node, animations):
        """`animations` maps section names, patterns or roles (several may share a key) to motions."""
        self._nodes.append(node)
        for names, description in animations.items():
            parsed = motions.parse(description, self._library) if description else []
            for name in names.split():
                for section in self._sections_called(name):
                    section.motions += [(node, motion) for motion in parsed]

    def timelines(self, identify):
        """The layout's "timeline", "ambient" and "intro", where it has them. `identify` gives a node its id."""
        for section in self._sections:
            with within(f"section {section.name}"):
                self._cast(section)
        ambient, *named = self._sections
        for node, name in _animated([ambient]).keys() & _animated(named).keys():
            owner = _animated(named)[node, name].get("name", "a node")
            raise AssetError(f'{name} of "{owner}" is both ambient and in a section: nest two nodes')
        found = {
            "timeline": [section for section in named if section.name != INTRO],
            INTRO: [section for section in named if section.name == INTRO],
            AMBIENT: [ambient] if ambient.motions else [],
        }
        return {key: self._timeline(sections, identify) for key, sections in found.items() if sections}

    def _sections_called(self, name):
        found = [
            section
            for section in self._sections
            if name in (section.name, *section.roles)
            or (section.name != AMBIENT and fnmatch.fnmatchcase(section.name, name))
        ]
        if not found and name not in ROLES:
            raise unknown("section", name, [section.name for section in self._sections])
        return found

    def _cast(self, section):
        for pattern, description in section.plays.items():
            nodes = [node for node in self._nodes if fnmatch.fnmatchcase(node.get("name", ""), pattern)]
            if not nodes:
                raise unknown("node", pattern, [node.get("name", "") for node in self._nodes])
            for index, node in enumerate(nodes):
                section.motions += [(node, motion) for motion in motions.parse(description, self._library, index)]

    def _timeline(self, sections, identify):
        animated = _animated(sections)
        tracks, ranges, events, start = defaultdict(list), {}, [], 0
        for section in sections:
            length = section.length
            ranges[section.name] = [start, start + length]
            events += [[start + min(frame, length), name] for frame, name in sorted(section.events.items())]
            for (identity, name), node in animated.items():
                keys = _on_whole_frames(self._section_keys(section, length, node, name), length)
                tracks[identity, name] += [_written(key, start) for key in keys]
            start += length + 1
        return {
            "duration": start - 1,
            "sections": ranges,
            "events": events,
            "tracks": [{"node": identify(animated[key]), "property": key[1], "keys": tracks[key]} for key in animated],
        }

    def _section_keys(self, section, length, node, name):
        """Motions follow one another in order of their delays; with none, the node rests."""
        playing = [motion for each, motion in section.motions if each is node and name in motion.keys]
        keys = []
        for motion in sorted(playing, key=lambda motion: motion.delay):
            added = [key._replace(value=self._posed(node, name, key.value)) for key in motion.keys_within(name, length)]
            keys = [key for key in keys if key.frame <= added[0].frame]
            keys = keys[:-1] + [key._replace(easing="step") for key in keys[-1:]] + added
        return keys or [Key(0, _rest(node, name))]

    def _posed(self, node, name, value):
        if name in ("x", "y", "rotation"):
            return _rest(node, name) + value
        if name in ("scaleX", "scaleY"):
            return (_rest(node, name) or 1) * value
        if name == "opacity":
            return min(255, round((_rest(node, name) or 255) * value))
        return self._picture(value) if name == "image" else value


def _animated(sections):
    return {(id(node), name): node for section in sections for node, motion in section.motions for name in motion.keys}


def _rest(node, name):
    key, axis = AXES.get(name, (name, None))
    value = node.get(key, DEFAULT_POSE[key])
    return value if axis is None else value[axis]


def _on_whole_frames(keys, length):
    """Strictly ascending keys from 0 to `length`. Two values on one frame are a jump, taken over the frame before."""
    result = []
    for key in keys:
        key = key._replace(frame=min(round(key.frame), length))
        if result and result[-1].frame == key.frame:
            earlier = result.pop()
            if earlier.value != key.value and key.frame - 1 > (result[-1].frame if result else -1):
                result.append(Key(key.frame - 1, earlier.value, "step"))
        result.append(key)
    before = [Key(0, result[0].value)] if result[0].frame > 0 else []
    after = [Key(length, result[-1].value)] if result[-1].frame < length else []
    return before + result + after


def _written(key, start):
    value = round(key.value, 4) if isinstance(key.value, float) else key.value
    return [start + key.frame, value] + ([key.easing] if key.easing != "linear" else [])
