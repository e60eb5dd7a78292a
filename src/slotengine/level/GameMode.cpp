/*
 * Stores a mode's properties by type and gives plain values for the common ones. Properties are
 * cloned on the way in and on copying, so changing one mode's free-spin count leaves the others
 * alone.
 */
#include "slotengine/level/GameMode.h"

namespace zx {

GameMode::GameMode(std::string name, const GameModeProperties& properties) : m_name(std::move(name)) {
    for (const auto& property : properties)
        addProperty(property->clone());
}

GameMode GameMode::clone() const {
    // The implicit copy constructor would share the property objects instead, and with them their
    // drawn values.
    GameMode copy(m_name);
    for (const auto& [type, property] : m_properties)
        copy.addProperty(property->clone());
    return copy;
}

void GameMode::addProperty(std::shared_ptr<GameModeProperty> property) {
    // The property must not be null. Its own type is the key, which keeps the cast in getProperty
    // valid.
    const auto type = property->getType();
    m_properties[type] = std::move(property);
}

int GameMode::getFreeSpinCount() const {
    const auto property = getProperty<FreeSpinCountProperty>();
    return property ? property->value : 0;
}

int GameMode::getMultiplier() const {
    const auto property = getProperty<MultiplierProperty>();
    return property ? property->value : 1;
}

int GameMode::getXpMultiplier() const {
    const auto property = getProperty<XpMultiplierProperty>();
    return property ? property->multiplier : 1;
}

bool GameMode::hasEmptySpace() const {
    const auto property = getProperty<EmptySpaceAboveAndBelowProperty>();
    // A property that is present but switched off counts as no gaps.
    return property && property->enabled;
}

} // namespace zx
