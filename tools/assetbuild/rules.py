"""Which function builds which source.

A rule is a function of one Job (job.py). It reads only through the job and writes only through the job, which is all
that the builder needs in order to know when to run it again. Functions are named rather than imported, so that a build
with nothing to do never loads the imaging and audio libraries.
"""

from typing import NamedTuple

# Stages run in order, and a rule may look at what earlier stages built.
DRAW, ARRANGE, PACKAGE = STAGES = range(3)


class Rule(NamedTuple):
    pattern: str  # Matched against the path from assets/; "*" crosses folders.
    function: str  # "module.function" in this package.
    stage: int = DRAW


# Every rule that matches a source runs.
RULES = [
    Rule("*.svg", "pictures.build"),
    Rule("*.pictures.yaml", "pictures.build"),
    Rule("*.sheet", "sheets.build"),
    Rule("*.font.yaml", "fonts.build_bitmap"),
    Rule("*.page.yaml", "pages.build"),
    Rule("*.ttf.yaml", "fonts.copy_face"),
    Rule("*.sound.yaml", "sound.bank.build"),
    Rule("*.sounds.yaml", "sound.bank.build"),
    Rule("game/*.json", "data.copy_json"),
    Rule("downloads/*.json", "data.copy_json"),
    Rule("remote/*.json", "remote.build_class"),
    Rule("*/LevelAssetsConfig.json", "machines.check_assets"),
    Rule("*.texts", "data.merge_texts"),
    Rule("*.plist.yaml", "data.build_property_list"),
    Rule("*.particles.yaml", "particles.build", ARRANGE),
    Rule("*.layout.yaml", "layouts.build_layout", ARRANGE),
    Rule("*.skeleton.yaml", "layouts.build_skeleton", ARRANGE),
    Rule("*.bundles.yaml", "bundles.build", PACKAGE),
]

# The source folders that are built, and where their results go under the output folder.
ROOTS = {"game": "resources", "downloads": "downloads", "remote": "remote"}

# What a folder named RES becomes, and at what scale.
RESOLUTIONS = {"HDR": 1.0, "HD": 0.5, "SD": 0.25}


def is_ingredient(path):
    """Whether a file exists only to be used by other sources."""
    return path.endswith((".lib.yaml", ".defs.svg", ".md")) or "/_" in path
