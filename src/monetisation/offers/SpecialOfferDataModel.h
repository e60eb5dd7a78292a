#pragma once

#include "slotengine/steering/SpecialOfferType.h"

#include <cstdint>
#include <map>
#include <string>

namespace zx {

// What the player gives for an offer. The numbers are stored in its state file.
enum class SpecialOfferActivationMethod : std::int8_t { None, VideoAd, SecondaryCurrency, IAP };

// What the player gets for one such method.
struct SpecialOfferValues {
    int multiplier = 0;
    std::int64_t timeInMinutes = 0;
};

// One offer: its row of the backend, and how it stands now.
struct SpecialOfferDataModel {
    static constexpr int kNoLimit = -1;

    // A draw from it never reaches `max`.
    struct Range {
        int min = 0;
        int max = 0;
    };

    // It stays so past its end, until it is finished.
    bool isRunning() const { return startTime > 0; }
    void activate();
    // In seconds.
    std::int64_t getDuration() const;
    // The whole duration while it is not running, and negative past its end.
    std::int64_t getTimeLeft() const;

    // Takes that method's values too, if it has any.
    void setActivationMethod(SpecialOfferActivationMethod method);
    void initValues();

    bool isWithinLimits() const;
    void updateLimitsBy(int amount);

    // From the row
    SpecialOfferType type = SpecialOfferType::None;
    std::string objectId;
    // As it is spelt there; analytics events begin with it.
    std::string typeName;
    bool isEnabled = false;
    bool hasTimer = true;
    int limitPerDay = kNoLimit;
    int limitPerSession = kNoLimit;
    SpecialOfferActivationMethod configuredActivationMethod = SpecialOfferActivationMethod::None;
    std::map<SpecialOfferActivationMethod, SpecialOfferValues> valuesByActivationMethod;
    std::int64_t gemsPrice = 0;
    std::string iapItemObjectId;

    // The mystery gift's reward: coins, in maximum bets, with that chance in percent; otherwise gems.
    int rewardCoinsProbability = 0;
    Range rewardCoinsMultiplier;
    Range rewardGems;

    // State
    std::int64_t startTime = 0;
    int dayCount = 0;
    int sessionCount = 0;
    // What it is being offered for, or was activated by.
    SpecialOfferActivationMethod activationMethod = SpecialOfferActivationMethod::None;
    SpecialOfferValues values;
};

// By object id.
using SpecialOffers = std::map<std::string, SpecialOfferDataModel>;

struct SpecialOfferSettingsModel {
    // Whether a player who closes an offer is asked once more.
    bool showCancellationPopup = false;
};

} // namespace zx
