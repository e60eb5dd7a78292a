"""Synthesised voices. Each takes a random generator and its own options, and returns a mono or stereo signal."""

import numpy

from .signals import RATE, faded, filtered, frequency_of, mix, panned, seconds

TAU = 2 * numpy.pi
PENTATONIC = (0, 2, 4, 7, 9)
CLICK_GUARD = 0.002


def _decay(time, length):
    return faded(numpy.exp(-6 * time / length), CLICK_GUARD / 2, length / 10)


def _partials(time, frequency, length, partials):
    """A struck object: (frequency ratio, strength, share of the length that it rings for)."""
    audible = [partial for partial in partials if frequency * partial[0] < RATE * 0.45]
    return sum(level * numpy.sin(TAU * frequency * ratio * time) * _decay(time, length * ring)
               for ratio, level, ring in audible)


def bell(_, note=84, length=0.9, ratio=3.5, brightness=1.6):
    """Frequency modulation: whole ratios are sweet, others metallic."""
    time, frequency = seconds(length), frequency_of(note)
    index = brightness * min(1, 1200 / frequency) * numpy.exp(-9 * time / length)
    modulation = index * numpy.sin(TAU * frequency * ratio * time)
    voices = [numpy.sin(TAU * frequency * detune * time + modulation) for detune in (0.9988, 1.0012)]
    return numpy.stack([voice * _decay(time, length) for voice in voices], axis=1)


def coin(chance, note=100, length=0.35):
    """A small disc that lands, and bounces once."""
    time = seconds(length)
    modes = [(1, 1, 1), (1.007, 0.5, 0.9), (1.73, 0.7, 0.7), (2.33, 0.6, 0.55), (3.91, 0.35, 0.35), (4.11, 0.3, 0.3)]
    ring = _partials(time, frequency_of(note), length, modes)
    strike = panned(ring + filtered(chance.standard_normal(len(time)), 4000) * _decay(time, 0.015))
    return mix([(0, strike), (chance.uniform(0.04, 0.08), strike * 0.45)]) / 3


def coins(chance, note=100, length=1.2, count=24):
    """A shower of coins that thins out."""
    starts = [0, *(length * chance.random(count - 1) ** 1.3)]
    drops = [coin(chance, note + chance.uniform(-3, 4), chance.uniform(0.2, 0.4))[:, 0] for _ in starts]
    return mix([(start, panned(drop * chance.uniform(0.4, 1), chance.uniform(-0.7, 0.7)))
                for start, drop in zip(starts, drops)])


def sparkle(chance, note=84, to=108, length=0.6, count=12):
    """A run of tiny bells along the pentatonic scale of `note`."""
    scale = [note + 12 * octave + step for octave in range(-4, 5) for step in PENTATONIC]
    placed = []
    for share in numpy.linspace(0, 1, count):
        aim = note + (to - note) * share + chance.uniform(-2, 2)
        chime = bell(chance, min(scale, key=lambda pitch: abs(pitch - aim)), 0.5, 4, 0.9)[:, 0]
        placed.append((share * length, panned(chime * chance.uniform(0.5, 1), chance.uniform(-0.8, 0.8))))
    return mix(placed)


def whoosh(chance, start=400, end=4000, length=0.4, peak=0.6, width=0.6):
    """Noise in a band, `width` octaves wide, that sweeps from `start` to `end` hertz and is loudest at `peak`."""
    share = seconds(length) / length
    centre = numpy.log2(start) + numpy.log2(end / start) * share
    air = chance.standard_normal((len(share), 2))
    total = numpy.zeros_like(air)
    for band in numpy.arange(centre.min() - 1, centre.max() + 1.1, 0.5):
        weight = numpy.exp(-(((centre - band) / width) ** 2)) * 2 ** (-band / 3)
        total += filtered(air, 2 ** (band - 0.25), 2 ** (band + 0.25)) * weight[:, None]
    return total * (numpy.interp(share, [0, peak, 1], [0, 1, 0]) ** 2)[:, None]


def noise(chance, low=200, high=8000, length=0.3, attack=0.002, hold=False):
    time = seconds(length)
    envelope = faded(numpy.ones_like(time), 0, attack) if hold else _decay(time, length)
    return faded(filtered(chance.standard_normal((len(time), 2)), low, high) * envelope[:, None], attack)


def tone(_, note=72, to=None, length=0.2, harmonics=5, vibrato=0.0, attack=0.004, hold=False):
    """A glide from `note` to `to`: pops, bubbles, zaps and risers."""
    time = seconds(length)
    pitch = note + ((note if to is None else to) - note) * time / length + vibrato * numpy.sin(TAU * 7 * time)
    phase = TAU * numpy.cumsum(frequency_of(pitch)) / RATE
    audible = [n for n in range(1, harmonics + 1) if n * frequency_of(pitch.max()) < RATE * 0.45]
    wave = sum(numpy.sin(n * phase) / n**1.5 for n in audible)
    return faded(wave if hold else wave * _decay(time, length * 1.6), attack, length / 5)


def thump(chance, note=36, length=0.3, punch=2.5):
    """A drum-like drop onto `note`: reel stops, landings and explosions."""
    time = seconds(length)
    phase = TAU * numpy.cumsum(frequency_of(note) * (1 + punch * numpy.exp(-time / 0.025))) / RATE
    slap = filtered(chance.standard_normal(len(time)), 300, 2500) * _decay(time, 0.04)
    return numpy.tanh(2 * numpy.sin(phase) * _decay(time, length)) + 0.7 * slap


def click(chance, note=84, length=0.06):
    """A knock on something small and hard."""
    time = seconds(length)
    body = _partials(time, frequency_of(note), length, [(1, 1, 1), (2.57, 0.5, 0.6), (4.2, 0.3, 0.4)])
    return body + 0.6 * filtered(chance.standard_normal(len(time)), 2000, 9000) * _decay(time, 0.008)


def firework(chance, length=1.2):
    """A bang and the crackle after it."""
    bang = [(0, panned(thump(chance, 31, 0.6))), (0, noise(chance, 100, 2500, 0.6) * 2)]
    starts = chance.uniform(0.15, length, 45)
    crackle = [(start, panned(noise(chance, 2500, 9000, 0.02)[:, 0] * (1.1 - start / length), chance.uniform(-1, 1)))
               for start in starts]
    return mix(bang + crackle)


SYNTHS = {voice.__name__: voice for voice in (bell, coin, coins, sparkle, whoosh, noise, tone, thump, click, firework)}
