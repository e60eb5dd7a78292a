"""Colours as authors write them: "#rgb", "#rrggbb", either with alpha, or a list of 0..255."""

import re

from .errors import AssetError

HEX_COLOR = re.compile(r"#?([0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})")


def rgba(color):
    if isinstance(color, (list, tuple)):
        return [*color, 255][:4]
    match = HEX_COLOR.fullmatch(color) if isinstance(color, str) else None
    if not match:
        raise AssetError(f'"{color}" is not a colour (in YAML a colour needs quotes: "#ffcc00")')
    digits = match[1] if len(match[1]) > 4 else "".join(digit * 2 for digit in match[1])
    return [*bytes.fromhex(digits), 255][:4]


def rgb(color):
    return rgba(color)[:3]


def mix(first, second, share=0.5):
    channels = [round(a + (b - a) * share) for a, b in zip(rgba(first), rgba(second))]
    return "#" + bytes(channels if channels[3] < 255 else channels[:3]).hex()


def lighten(color, share=0.4):
    return mix(color, "#fff", share)


def darken(color, share=0.4):
    return mix(color, "#000", share)


def alpha(color, opacity):
    return "#" + bytes([*rgb(color), round(opacity * 255)]).hex()
