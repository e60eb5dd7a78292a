#pragma once

#include "core/common/Currency.h"
#include "core/popups/ModalLayer.h"

namespace zx {

// Hands the player coins or gems. However it is closed, they fly to the top bar and the callback is told once.
class CollectPopup : public ModalLayer {
public:
    struct PopupData {
        std::string title;
        std::string message;
        std::int64_t amount = 0;
        Currency currency = Currency::Coins;
    };

    static CollectPopup* create(const PopupData& data, RewardCallback onCollected);
    CollectPopup(const PopupData& data, RewardCallback onCollected);

private:
    void onCollectReward();

    Currency m_currency;
    std::int64_t m_amount;
    RewardCallback m_onCollected;
    engine::Node* m_collectButton = nullptr;
};

} // namespace zx
