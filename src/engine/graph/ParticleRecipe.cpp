/*
 * Turns a property list into the settings of a particle emitter and draws random values from them.
 * read() loads the file, lets fault() reject unusable contents, loads the optional sheet and then
 * fills in the recipe with defaults for absent keys. Each failure returns an empty recipe, whose
 * null picture is the sign to callers that nothing can be emitted.
 */
#include "engine/graph/ParticleRecipe.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace {

constexpr int kMostParticles = 5000;

Vec2 toVec2(const Value& list) {
    return {list.at(0).asDouble(), list.at(1).asDouble()};
}

std::optional<Color> toColor(const Value& list) {
    // Anything but a list gives nothing, which lets each caller choose its own default.
    if (!list.isList())
        return std::nullopt;
    const auto channel = [&](std::size_t index) { return toChannel(list.at(index).asDouble()); };
    return Color{channel(0), channel(1), channel(2), channel(3)};
}

} // namespace

double ParticleRecipe::Varying::pick() const {
    // A mean of 10 with a variance of 2 gives values from 8 to 12; without a variance no random
    // number is drawn.
    return variance == 0 ? mean : mean + variance * randomReal(-1, 1);
}

Color ParticleRecipe::pickStartColor() const {
    // The channels vary independently, so the hue can shift as well as the brightness.
    const auto pick = [](double mean, double variance) { return toChannel(Varying{mean, variance}.pick()); };
    return {pick(startColor.r, startColorVariance.r), pick(startColor.g, startColorVariance.g),
            pick(startColor.b, startColorVariance.b), pick(startColor.a, startColorVariance.a)};
}

std::size_t ParticleRecipe::capOf(const Value& file) {
    // Clamping comes before the cast, since a negative count would turn into a huge unsigned one:
    // -3 gives 0, and 8000 gives 5000.
    return static_cast<std::size_t>(std::clamp(file["maxParticles"].asInt(), 0, kMostParticles));
}

std::optional<std::string> ParticleRecipe::fault(const Value& file) {
    // The lifespan must be positive because read() divides by it for the default emission rate.
    if (file["image"].isText() && file["particleLifespan"].asDouble() > 0)
        return std::nullopt;
    return "no particle file with \"image\" and \"particleLifespan\"";
}

ParticleRecipe ParticleRecipe::read(std::string_view plistFile) {
    std::string fault;
    const Value file = loadPropertyList(plistFile, fault);
    // Only a file that exists has a loading error worth reporting; an absent one falls through to
    // the check below, whose message covers it.
    if (file.isEmpty() && files().exists(plistFile)) {
        log::error("{}: {}", plistFile, fault);
        return {};
    }
    const auto number = [&](const std::string& key) { return file[key].asDouble(); };
    const auto varying = [&](const std::string& key) { return Varying{number(key), number(key + "Variance")}; };
    // The qualified name is needed because the local string hides the function.
    if (const std::optional<std::string> why = ParticleRecipe::fault(file)) {
        log::error("{}: missing, or {}", plistFile, *why);
        return {};
    }
    // Comes before the picture is loaded, so that the picture can be one of the sheet's frames.
    if (file.contains("sheet") && !spriteFrames().addSheet(file["sheet"].asString()))
        return {};

    const auto maxParticles = static_cast<double>(capOf(file));
    // Without a rate, the cap is spread over the mean lifespan: 100 particles living 2 seconds
    // give 50 a second, which keeps the emitter about full. Without a duration, -1 makes it
    // endless.
    return {
        .picture = loadFrame(file["image"].asString()),
        .blend = file["additive"].asBool() ? Blend::Additive : Blend::Normal,
        .maxParticles = capOf(file),
        .duration = file.contains("duration") ? number("duration") : -1,
        .emissionRate =
            file.contains("emissionRate") ? number("emissionRate") : maxParticles / number("particleLifespan"),
        .lifespan = varying("particleLifespan"),
        .positionVariance = toVec2(file["positionVariance"]),
        .angle = varying("angle"),
        .speed = varying("speed"),
        .gravity = toVec2(file["gravity"]),
        .radialAcceleration = number("radialAcceleration"),
        .tangentialAcceleration = number("tangentialAcceleration"),
        .drag = number("drag"),
        .startSize = varying("startSize"),
        .endSize = file.contains("endSize") ? std::optional(number("endSize")) : std::nullopt,
        .startRotation = varying("startRotation"),
        .spin = varying("spin"),
        .startColor = toColor(file["startColor"]).value_or(kWhite),
        .startColorVariance = toColor(file["startColorVariance"]).value_or(kTransparent),
        .endColor = toColor(file["endColor"]),
        .fadeIn = number("fadeIn"),
    };
}

} // namespace engine
