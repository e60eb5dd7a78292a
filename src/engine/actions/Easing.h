#pragma once

#include <optional>
#include <string_view>

namespace engine {

// How a change is spread over its time.
enum class Easing {
    Linear,
    Step,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

// The progress at a share of the time: exactly 0 at 0 and exactly 1 at 1.
double ease(Easing easing, double time);

// By the name that layouts use: "linear", "backOut".
std::optional<Easing> easingNamed(std::string_view name);

} // namespace engine
