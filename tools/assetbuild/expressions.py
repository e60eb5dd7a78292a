"""$name and $(expression), the one way to compute a value in any source."""

import functools
import math
import random
import re

from . import colors
from .errors import AssetError

PLACEHOLDER = re.compile(r"\$(\$|\(|[A-Za-z_]\w*)")


def _star(points, outer, inner, x=0, y=0):
    """The corners of a star with a point at the top, as an SVG polygon wants them."""
    corners = ((inner if i % 2 else outer, math.pi * i / points) for i in range(2 * points))
    return " ".join(f"{x + r * math.sin(turn):.2f},{y - r * math.cos(turn):.2f}" for r, turn in corners)


FUNCTIONS = {
    **{each.__name__: each for each in (abs, enumerate, sorted, float, int, len, list)},
    **{each.__name__: each for each in (max, min, range, round, str, sum, zip)},
    **{each.__name__: each for each in (math.ceil, math.floor, math.hypot, math.sqrt)},
    **{each.__name__: each for each in (colors.alpha, colors.darken, colors.lighten, colors.mix)},
    "pi": math.pi,
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "star": _star,
}


def new_scope():
    """The built-in names. Chance restarts with every scope, so a source always builds the same."""
    chance = random.Random(1)
    return {"__builtins__": {}, **FUNCTIONS, "rand": chance.uniform, "choice": chance.choice}


@functools.cache
def _compile(expression):
    return compile(expression.strip(), "<expression>", "eval")


def evaluate(expression, scope):
    try:
        return eval(_compile(expression), scope)
    except Exception as error:
        raise AssetError(f'in "{expression}": {error}') from None


def is_true(condition, scope):
    if not isinstance(condition, str):
        return bool(condition)
    return bool(substitute(condition, scope) if condition.startswith("$") else evaluate(condition, scope))


def iterate(clause, scope):
    """One scope for each turn of "i in range(3)"; further "for" and "if" clauses may follow, as in Python."""
    targets = re.findall(r"(?:^|\bfor\s)(.+?)\sin\b", clause)
    names = re.findall(r"\w+", " ".join(targets))
    turns = evaluate(f"[({', '.join(names)},) for {clause}]", scope)
    return [{**scope, **dict(zip(names, values))} for values in turns]


def as_text(value):
    if isinstance(value, float):
        return f"{value:.4f}".rstrip("0").rstrip(".")
    return str(value)


def substitute(text, scope):
    """Fills in the placeholders. Text that is one placeholder and nothing else becomes the value itself."""
    pieces, position = [], 0
    while match := PLACEHOLDER.search(text, position):
        end = _closing_bracket(text, match.end()) if match[1] == "(" else match.end()
        value = "$" if match[1] == "$" else evaluate(text[match.start() + 1 : end], scope)
        if match.start() == 0 and end == len(text):
            return value
        pieces += [text[position : match.start()], as_text(value)]
        position = end
    return "".join(pieces) + text[position:]


def _closing_bracket(text, start):
    depth = 1
    for index in range(start, len(text)):
        depth += {"(": 1, ")": -1}.get(text[index], 0)
        if depth == 0:
            return index + 1
    raise AssetError(f'unclosed "$(" in "{text}" (inside YAML brackets, quote an expression that has a comma)')


def number_or_text(text):
    if not isinstance(text, str) or not re.fullmatch(r"-?(\d+\.?\d*|\.\d+)", text):
        return text
    return float(text) if "." in text else int(text)
