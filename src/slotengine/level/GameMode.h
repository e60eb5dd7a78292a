#pragma once

#include "slotengine/level/GameModeProperty.h"

#include <map>
#include <memory>
#include <string>

namespace zx {

// A way of playing a level (the base game, free spins, a bonus game): a name and at most one property of each type.
class GameMode {
public:
    static inline const std::string m_defaultGameModeName = "Default";

    // Holds clones of `properties`; of two with one type, the later stays.
    explicit GameMode(std::string name, const GameModeProperties& properties = {});

    // A copy whose free-spin count and multiplier are drawn anew.
    GameMode clone() const;

    const std::string& getName() const { return m_name; }
    bool isDefault() const { return m_name == m_defaultGameModeName; }

    bool hasProperty(GameModeProperty::Type type) const { return m_properties.contains(type); }
    void addProperty(std::shared_ptr<GameModeProperty> property);
    void removeProperty(GameModeProperty::Type type) { m_properties.erase(type); }

    // Null when the mode has none.
    template <typename Property>
    std::shared_ptr<Property> getProperty() const {
        const auto found = m_properties.find(Property::kType);
        return found == m_properties.end() ? nullptr : std::static_pointer_cast<Property>(found->second);
    }

    bool hasFreeSpins() const { return hasProperty(GameModeProperty::Type::FreeSpinCount); }
    bool hasBonusGame() const { return hasProperty(GameModeProperty::Type::BonusGame); }

    // The values of common properties, or the neutral value where the mode has none.
    int getFreeSpinCount() const;
    int getMultiplier() const;
    int getXpMultiplier() const;
    bool hasEmptySpace() const;

private:
    std::string m_name;
    std::map<GameModeProperty::Type, std::shared_ptr<GameModeProperty>> m_properties;
};

} // namespace zx
