"""Small signal tools. A signal is an array of samples: one column, or two for stereo."""

import numpy

RATE = 44100
LOUDNESS_BLOCK = 256  # Samples. What barely changes within a block, the deep bass, adds little to its variance.


def seconds(length):
    return numpy.arange(max(1, round(length * RATE))) / RATE


def decibels(level):
    return 10 ** (level / 20)


def frequency_of(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def panned(mono, pan=0.0):
    angle = (pan + 1) * numpy.pi / 4
    return numpy.outer(mono, [numpy.cos(angle), numpy.sin(angle)]) * numpy.sqrt(2)


def mix(placed):
    """The sum of stereo signals, given as (start in seconds, signal)."""
    placed = [(round(start * RATE), signal) for start, signal in placed]
    total = numpy.zeros((max(start + len(signal) for start, signal in placed), 2))
    for start, signal in placed:
        total[start : start + len(signal)] += signal
    return total


def _transform_size(length):
    """The next length that the Fourier transform is quick at."""
    unit = 1 << max((length - 1).bit_length() - 4, 0)
    return next(unit * factor for factor in (9, 10, 12, 15, 16) if unit * factor >= length)


def filtered(signal, low=None, high=None):
    """Keeps what lies between `low` and `high` hertz, falling off by 12 dB an octave outside."""
    size = _transform_size(len(signal) + RATE // 20)
    frequencies = numpy.maximum(numpy.fft.rfftfreq(size, 1 / RATE), 1e-3)
    response = numpy.ones_like(frequencies)
    if low:
        response /= numpy.sqrt(1 + (low / frequencies) ** 4)
    if high:
        response /= numpy.sqrt(1 + (frequencies / high) ** 4)
    return numpy.fft.irfft(numpy.fft.rfft(signal.T, size) * response, size).T[: len(signal)]


def reverberated(signal, share, room):
    """Adds the echo of a hall in which a sound takes `room` seconds to die, its highs sooner."""
    time = seconds(room)[:, None]
    noise = numpy.random.default_rng(7).standard_normal((len(time), 2))
    dark, bright = filtered(noise, 200, 3000), filtered(noise, 3000, 9000)
    response = dark * numpy.exp(-7 * time / room) + 0.6 * bright * numpy.exp(-12 * time / room)
    response *= numpy.clip((time - 0.012) / 0.02, 0, 1)
    response /= numpy.sqrt((response**2).sum(axis=0))
    length = len(signal) + len(response)
    size = _transform_size(length)
    echo = numpy.fft.irfft(numpy.fft.rfft(signal.T, size) * numpy.fft.rfft(response.T, size), size).T[:length]
    return mix([(0, signal), (0, echo * share)])


def faded(signal, rise=0.0, fall=0.0):
    time = numpy.arange(len(signal)) / RATE
    envelope = numpy.minimum(1, time / rise) if rise else numpy.ones_like(time)
    if fall:
        envelope *= numpy.minimum(1, time[::-1] / fall) ** 2
    return (signal.T * envelope).T


def loudness(signal, window=0.2):
    """The level of the loudest stretch, with the bass discounted as the ear does."""
    blocks = numpy.pad(signal.T, ((0, 0), (0, -len(signal) % LOUDNESS_BLOCK))).reshape(2, -1, LOUDNESS_BLOCK)
    power = blocks.var(axis=2).mean(axis=0)
    size = round(window * RATE / LOUDNESS_BLOCK)
    sums = numpy.cumsum(numpy.concatenate([numpy.zeros(size), power]))
    return float(numpy.sqrt((sums[size:] - sums[:-size]).max() / size))


def limited(signal, ceiling, block=256):
    """Ducks smoothly around peaks instead of clipping them."""
    peaks = numpy.pad(numpy.abs(signal).max(axis=1), (0, -len(signal) % block)).reshape(-1, block).max(axis=1)
    gains = numpy.pad(numpy.minimum(1, ceiling / numpy.maximum(peaks, 1e-9)), 4, "edge")
    windows = numpy.lib.stride_tricks.sliding_window_view
    gains = windows(windows(gains, 7).min(axis=1), 3).mean(axis=1)
    return signal * numpy.interp(numpy.arange(len(signal)), (numpy.arange(len(gains)) + 0.5) * block, gains)[:, None]
