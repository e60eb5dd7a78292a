"""Particle emitters."""

from . import colors, documents
from .data import property_list
from .errors import check_keys

COLOR_KEYS = ("startColor", "startColorVariance", "endColor")
KEYS = (
    *COLOR_KEYS,
    *"""image additive maxParticles duration emissionRate particleLifespan particleLifespanVariance angle angleVariance
    speed speedVariance gravity radialAcceleration tangentialAcceleration drag positionVariance startSize
    startSizeVariance endSize startRotationVariance spin spinVariance fadeIn""".split(),
)


def build(job):
    for name, emitter, _ in documents.variants(job):
        check_keys(emitter, KEYS)
        emitter.update({key: colors.rgba(emitter[key]) for key in COLOR_KEYS if key in emitter})
        emitter["image"] = emitter["image"].removesuffix(".png") + ".png"
        if sheet := job.lookup("picture", emitter["image"])["sheet"]:
            emitter["sheet"] = sheet
        job.emit(f"{name}.plist", property_list(emitter))
