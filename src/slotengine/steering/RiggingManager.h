#pragma once

#include "engine/base/Subscription.h"
#include "slotengine/steering/RiggingConfiguration.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zx {

class PlayerProgressManager;
class PlayerTypeManager;

// Decides before each spin whether it is to be rigged: at certain spin numbers of a session, and when a new player who
// has never paid runs low on credits. A casino player is never rigged.
class RiggingManager {
public:
    static constexpr const char* kRiggingFile = "data/RiggingData.json";

    // A missing or broken file is logged, and nothing is ever rigged.
    RiggingManager(const PlayerProgressManager& player, const PlayerTypeManager& playerType,
                   const std::string& path = kRiggingFile);

    const RiggingConfiguration& getRiggingConfiguration() const { return m_configuration; }

    // Call once the bet is taken; the rest describes that spin.
    void startSpin();
    bool isRiggingEnabledForCurrentSpin() const;
    RigType getRigType() const { return isRiggingEnabledForCurrentSpin() ? m_selected.rigType : RigType::None; }
    SpecialOfferType getRiggedSpecialOfferType() const { return m_selected.specialOffer; }
    // Call once the offer has been made.
    void clearRiggedSpecialOfferType() { m_selected.specialOffer = SpecialOfferType::None; }

    // Call when the grid really was rigged, so that each spin-number option is used once.
    void removeRiggedOption();

private:
    static std::int64_t getCurrentTimestamp();
    static bool isSessionInNewDay(std::int64_t now, std::int64_t start);
    static int getRandomNumberInRangeBySelector(RiggingRange range);

    void generateRigOptionContainer();
    void startSession();
    void setRiggingState();
    bool setLowCoinsRiggingState();
    bool setSpinNumberRiggingState();
    bool selectOption(const std::vector<RigOption>& options, std::int64_t value);
    bool isRigLimitCheckPassed() const;
    bool isDayLimitCheckPassed() const;

    const PlayerProgressManager& m_player;
    const PlayerTypeManager& m_playerType;
    RiggingConfiguration m_configuration;
    std::vector<RigOption> m_spinNumberOptions;
    int m_sessionSpinCount = 0;
    int m_perDaySessionCount = 0;
    RigOption m_selected;
    bool m_isRigActive = false;
    engine::Subscription m_foreground;
};

} // namespace zx
