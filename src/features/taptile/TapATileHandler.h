#pragma once

#include "core/config/RemoteClass.h"
#include "engine/base/Object.h"
#include "features/taptile/TapATileModel.h"

namespace zx {

// Draws the reward of a tap tile, as the backend configures it. It shows nothing and pays nothing.
class TapATileHandler {
public:
    static TapATileHandler* getInstance() { return &engine::immortal<TapATileHandler>(); }
    static void initilize() { getInstance()->loadParseData(); }

    bool shouldShowVideo() const { return m_model.showVideo; }

    // Each call is a new draw.
    // An offer only when one can be given now.
    RewardType chooseRewardType() const;
    float getCoinMultiplier() const;
    std::int64_t getGemReward() const;
    // One of the eligible offers that are enabled and not running, or None.
    SpecialOfferType getSpecialOffer() const;

    // What the shares leave of 100 goes to the coins.
    static RewardType getReward(const RewardShares& shares);

private:
    void loadParseData();
    void loadParseLocalConfiguration(const engine::ValueList& rows);
    bool canGiveSpecialOffer() const;

    RemoteClass m_remote{"TapATile"};
    TapATileModel m_model;
};

} // namespace zx
