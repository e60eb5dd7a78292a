"""How a mistake in a source is reported."""

import difflib
from contextlib import contextmanager


class AssetError(Exception):
    """A mistake in a source file, in words that its author can act on."""


@contextmanager
def within(place):
    """Puts `place` in front of any error raised inside, so that nested work yields a trail to the mistake."""
    try:
        yield
    except AssetError as error:
        raise AssetError(f"{place}: {error}") from None
    except (ArithmeticError, AttributeError, LookupError, TypeError, ValueError) as error:
        raise AssetError(f"{place}: malformed value ({type(error).__name__}: {error})") from None


def unknown(kind, name, known):
    """The error for a name that is not among the `known` ones, with the likeliest correction."""
    close = difflib.get_close_matches(str(name), [str(each) for each in known], n=1)
    return AssetError(f'unknown {kind} "{name}"' + (f' (did you mean "{close[0]}"?)' if close else ""))


def pick(kind, name, table):
    if name not in table:
        raise unknown(kind, name, table)
    return table[name]


def check_keys(mapping, allowed):
    for key in mapping:
        if key not in allowed:
            raise unknown("key", key, allowed)
