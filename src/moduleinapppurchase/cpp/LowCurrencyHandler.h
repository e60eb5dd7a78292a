#pragma once

#include "moduleinapppurchase/cpp/IInAppEngineDelegate.h"

#include <functional>
#include <memory>

namespace engine {
class Node;
}

namespace zx {

enum class LowCurrencyType { Coins = 0, Gems = 1 };

// Tells a player who lacks coins or gems so, offers the shop, and credits what they buy there.
class LowCurrencyHandler {
public:
    static LowCurrencyHandler* getInstance();
    static void initialize(std::shared_ptr<IInAppEngineDelegate> wallet);

    // Calls back once, with whether the player went to the shop; if so, after that has closed, purchase or not.
    static void showLowCurrencyPopup(LowCurrencyType type, engine::Node* parent, std::function<void(bool)> onClosed);

private:
    std::shared_ptr<IInAppEngineDelegate> m_wallet;
};

} // namespace zx
