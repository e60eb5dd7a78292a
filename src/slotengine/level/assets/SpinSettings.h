#pragma once

#include "engine/actions/Easing.h"

namespace zx {

struct ReelSettings {
    float speed = 3000.0f;   // points a second
    float timeToStop = 0.5f; // seconds of the landing move
    engine::Easing stopEffect = engine::Easing::BackOut;
};

// The timing of one spin, in seconds.
struct SpinSettings {
    float delayBeforeFirstReelStopping = 2.0f;
    float delayBetweenEachReelStopping = 0.5f;
    float delayBetweenEachReelFastStopping = 0.2f; // when the player stops the reels early
    ReelSettings reelSettings;
};

struct SpinSettingsPerType {
    SpinSettings regular;
    SpinSettings fast;
};

} // namespace zx
