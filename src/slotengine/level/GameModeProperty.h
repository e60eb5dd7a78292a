#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zx {

struct Meter;

// One typed setting of a game mode.
class GameModeProperty {
public:
    enum class Type : std::uint8_t {
        FreeSpinCount,
        BonusGame,
        PopAndDrop,
        FixedBet,
        EmptySpaceAboveAndBelow,
        Multiplier,
        XpMultiplier,
        Meters,
    };

    virtual ~GameModeProperty() = default;

    virtual Type getType() const = 0;

    // A copy; a property with a range draws its value anew.
    virtual std::shared_ptr<GameModeProperty> clone() const = 0;
};

using GameModeProperties = std::vector<std::shared_ptr<const GameModeProperty>>;

// Supplies the type and a copying clone() for `Self`.
template <typename Self, GameModeProperty::Type type>
struct TypedProperty : GameModeProperty {
    static constexpr Type kType = type;

    Type getType() const final { return kType; }
    std::shared_ptr<GameModeProperty> clone() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
};

// The spins of a free-spin mode; while the mode runs, `value` counts those that are left.
struct FreeSpinCountProperty final : TypedProperty<FreeSpinCountProperty, GameModeProperty::Type::FreeSpinCount> {
    FreeSpinCountProperty(int min, int max);
    std::shared_ptr<GameModeProperty> clone() const override;

    int min;
    int max;
    int value;
};

// Multiplies every win of the mode.
struct MultiplierProperty final : TypedProperty<MultiplierProperty, GameModeProperty::Type::Multiplier> {
    MultiplierProperty(int min, int max);
    std::shared_ptr<GameModeProperty> clone() const override;

    int min;
    int max;
    int value;
};

// Makes the mode a bonus game, played on a screen of its own.
struct BonusGameNameProperty final : TypedProperty<BonusGameNameProperty, GameModeProperty::Type::BonusGame> {
    explicit BonusGameNameProperty(std::string name) : name(std::move(name)) {}

    std::string name;
};

// Read from definitions; has no effect on a spin.
struct PopAndDropProperty final : TypedProperty<PopAndDropProperty, GameModeProperty::Type::PopAndDrop> {
    explicit PopAndDropProperty(bool enabled) : enabled(enabled) {}

    bool enabled;
};

// The bet that the mode is played with in place of the player's.
struct FixedBetProperty final : TypedProperty<FixedBetProperty, GameModeProperty::Type::FixedBet> {
    explicit FixedBetProperty(std::int64_t bet) : bet(bet) {}

    std::int64_t bet;
};

// Symbols alternate with gaps, as on a mechanical reel.
struct EmptySpaceAboveAndBelowProperty final
    : TypedProperty<EmptySpaceAboveAndBelowProperty, GameModeProperty::Type::EmptySpaceAboveAndBelow> {
    explicit EmptySpaceAboveAndBelowProperty(bool enabled) : enabled(enabled) {}

    bool enabled;
};

// Multiplies the experience earned in the mode.
struct XpMultiplierProperty final : TypedProperty<XpMultiplierProperty, GameModeProperty::Type::XpMultiplier> {
    explicit XpMultiplierProperty(int multiplier) : multiplier(multiplier) {}

    int multiplier;
};

// The mode's meters; clones share the list.
struct MetersProperty final : TypedProperty<MetersProperty, GameModeProperty::Type::Meters> {
    explicit MetersProperty(std::shared_ptr<const std::vector<Meter>> meters) : meters(std::move(meters)) {}

    std::shared_ptr<const std::vector<Meter>> meters;
};

// The first property of that class in the list, or null.
template <typename Property>
const Property* findProperty(const GameModeProperties& properties) {
    for (const auto& property : properties) {
        if (property->getType() == Property::kType)
            return static_cast<const Property*>(property.get());
    }
    return nullptr;
}

} // namespace zx
