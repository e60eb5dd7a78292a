#pragma once

#include "engine/render/Renderer.h"

#include <optional>
#include <string>

namespace engine {

class Value;

// What a particle file says. Lengths are in points, times in seconds and angles in degrees.
struct ParticleRecipe {
    // A number that differs from particle to particle, by up to `variance` either way.
    struct Varying {
        double mean = 0;
        double variance = 0;

        double pick() const;
    };

    // A missing or broken file gives a logged error and a recipe without a picture.
    static ParticleRecipe read(std::string_view plistFile);
    // The most particles that the file's emitter keeps alive at once.
    static std::size_t capOf(const Value& file);
    // Why read() would refuse the file's contents: no picture, or particles that never live. Nothing when it takes
    // them.
    static std::optional<std::string> fault(const Value& file);

    Color pickStartColor() const;

    FrameRef picture;
    Blend blend = Blend::Normal;
    std::size_t maxParticles = 0;
    // Negative for ever.
    double duration = 0;
    double emissionRate = 0;
    Varying lifespan;

    Vec2 positionVariance;
    // 0 is right and 90 is up.
    Varying angle;
    Varying speed;
    Vec2 gravity;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;
    double drag = 0;

    Varying startSize;
    // Without one, a particle keeps its size.
    std::optional<double> endSize;
    Varying startRotation;
    Varying spin;
    Color startColor;
    Color startColorVariance = kTransparent;
    std::optional<Color> endColor;
    // A share of the life.
    double fadeIn = 0;
};

} // namespace engine
