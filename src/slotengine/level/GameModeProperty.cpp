/*
 * Draws the value of ranged properties when they are built, so cloning through the constructor
 * draws again.
 */
#include "slotengine/level/GameModeProperty.h"

#include "slotengine/spin/RandomNumberGenerator.h"

namespace zx {

FreeSpinCountProperty::FreeSpinCountProperty(int min, int max)
    : min(min), max(max), value(RandomNumberGenerator::getRandomInteger(min, max)) {}

std::shared_ptr<GameModeProperty> FreeSpinCountProperty::clone() const {
    // Passes on the range and not the value: a copy of a half-used 5 to 10 starts with a fresh
    // count.
    return std::make_shared<FreeSpinCountProperty>(min, max);
}

MultiplierProperty::MultiplierProperty(int min, int max)
    : min(min), max(max), value(RandomNumberGenerator::getRandomInteger(min, max)) {}

std::shared_ptr<GameModeProperty> MultiplierProperty::clone() const {
    return std::make_shared<MultiplierProperty>(min, max);
}

} // namespace zx
