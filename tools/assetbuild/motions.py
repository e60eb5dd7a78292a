"""A motion, named or written out, becomes key frames relative to a node's resting pose."""

import math
import re
from dataclasses import dataclass
from typing import NamedTuple

from . import colors
from .documents import as_list, bind, expand, without
from .errors import AssetError, check_keys, pick, unknown, within
from .expressions import number_or_text

PROPERTIES = ("x", "y", "scale", "scaleX", "scaleY", "rotation", "opacity", "color", "visible", "image")
STEPPED = ("visible", "image")
CURVES = ("sine", "quad", "back", "bounce", "elastic")
EASINGS = ("linear", "step", *(curve + way for curve in CURVES for way in ("In", "Out", "InOut")))
OPTIONS = ("time", "delay", "stagger", "loop", "repeat")


class Key(NamedTuple):
    frame: float
    value: object
    easing: str = "linear"


@dataclass
class Motion:
    keys: dict  # Property -> keys, with frames counted from the motion's start.
    time: float
    delay: float
    loop: bool
    repeat: int

    @property
    def end(self):
        return self.time if self.loop else self.delay + self.time * self.repeat

    def keys_within(self, name, length):
        """The keys of one property in a section of that length."""
        keys = self.keys[name]
        if not self.loop:
            return _repeated(name, keys, self.time, self.repeat, self.delay)
        # A loop is stretched to fit a whole number of times, and its delay shifts its phase.
        turns = max(1, round(length / self.time))
        period = length / turns
        keys = [key._replace(frame=key.frame * period / self.time) for key in _spanning(keys, self.time)]
        phase = self.delay % self.time * period / self.time
        if not phase:
            return _repeated(name, keys, period, turns, 0)
        keys = _repeated(name, keys, period, turns + 1, phase - period)
        return [_cut(name, keys, 0), *(key for key in keys if 0 < key.frame < length), _cut(name, keys, length)]


def parse(description, library, index=0):
    """The motions of "popIn delay=4", of {x: {0: 0, 30: 100}}, or of a list of such. `index` scales the stagger."""
    found = []
    for each in as_list(description):
        if isinstance(each, str):
            name, *options = each.split()
            each = {"use": name, **{key: number_or_text(value) for key, value in (o.split("=") for o in options)}}
        with within(f"motion {each.get('use', '')}".strip()):
            found.append(_motion(_resolve(each, library) if "use" in each else each, index))
    return found


def _resolve(call, library):
    definition = pick("motion", call["use"], library.motions)
    defaults = definition.get("params", {})
    check_keys(call, ("use", *OPTIONS, *defaults))
    body = expand(without(definition, ["params"]), bind(without(defaults, call), {**library.scope, **call}))
    return {**body, **{key: call[key] for key in OPTIONS if key in call}}


def _motion(fields, index):
    check_keys(fields, (*PROPERTIES, *OPTIONS))
    keys = {name: _keys(name, fields[name]) for name in PROPERTIES if name in fields}
    if "scale" in keys:
        keys["scaleX"] = keys["scaleY"] = keys.pop("scale")
    written = max(track[-1].frame for track in keys.values())
    time = fields.get("time", written)
    stretch = time / written if written else 1
    keys = {name: [key._replace(frame=key.frame * stretch) for key in track] for name, track in keys.items()}
    delay = fields.get("delay", 0) + index * fields.get("stagger", 0)
    return Motion(keys, time, delay, fields.get("loop") in (True, 1, "true") and time > 0, fields.get("repeat", 1))


def _keys(name, written):
    frames = written if isinstance(written, dict) else {0: written}
    return sorted((_key(name, frame, value) for frame, value in frames.items()), key=lambda key: key.frame)


def _key(name, frame, value):
    easing = "linear"
    if isinstance(value, str) and (match := re.fullmatch(r"(\S+) +(\w+)", value)):
        value, easing = match.groups()
    if easing not in EASINGS:
        raise unknown("easing", easing, EASINGS)
    if name == "color":
        value = colors.rgb(value)
    elif name not in STEPPED and isinstance(value := number_or_text(value), str):
        raise AssetError(f'"{value}" is not a number')
    return Key(float(frame), value, easing)


def _spanning(keys, time):
    before = [Key(0, keys[0].value)] if keys[0].frame > 0 else []
    after = [Key(time, keys[-1].value)] if keys[-1].frame < time else []
    return before + keys + after


def _repeated(name, keys, period, turns, start):
    """Rotation carries on from where the last turn ended; anything else starts afresh."""
    carry = keys[-1].value - keys[0].value if name == "rotation" else 0
    return [
        Key(start + turn * period + key.frame, key.value + turn * carry if carry else key.value, key.easing)
        for turn in range(turns)
        for key in keys
    ]


def _cut(name, keys, frame):
    """A key in the middle of a stretch. Half a curve is not a curve that we have, so it goes on straight."""
    before = [key for key in keys if key.frame <= frame][-1]
    after = next((key for key in keys if key.frame > frame), None)
    if after is None or name in STEPPED or before.easing == "step":
        return before._replace(frame=frame)
    share = (frame - before.frame) / (after.frame - before.frame)
    if before.easing.endswith("InOut"):
        share = (1 - math.cos(math.pi * share)) / 2
    if name == "color":
        return Key(frame, colors.rgb(colors.mix(before.value, after.value, share)))
    return Key(frame, before.value + (after.value - before.value) * share)
