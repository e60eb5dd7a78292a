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

    // What the offer showed when the player chose to log in, kept across restarts until the login answers. A login
    // that fails drops it; one that succeeds takes it, once, and the reward is then delivered.
    static void promiseIncentive(int coins);
    static void dropPromise();
    static int takePromise();

private:
    RemoteClass m_remote{"FBLogin"};
    bool m_incentivised = false;
    int m_coinsReward = 0;
};

} // namespace zx
