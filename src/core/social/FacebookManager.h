#pragma once

#include "core/config/RemoteClass.h"

namespace zx {

// The one-time reward for logging in, from the backend class "FBLogin".
class FacebookManager {
public:
    // Fresh rows take effect at the next start.
    void initialize();

    // False, and 0, once the reward has been paid.
    bool isFacebookLoginIncentivised() const { return m_incentivised && !isIncentiveDelivered(); }
    int getFacebookLoginReward() const { return isFacebookLoginIncentivised() ? m_coinsReward : 0; }

    static bool isIncentiveDelivered();
    static void markIncentiveDelivered();

private:
    RemoteClass m_remote{"FBLogin"};
    bool m_incentivised = false;
    int m_coinsReward = 0;
};

} // namespace zx
