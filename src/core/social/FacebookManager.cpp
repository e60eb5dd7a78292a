/*
 * Holds the configured login reward and keeps two saved settings, the promised amount and the
 * delivered mark, which together let the reward be paid once.
 */
#include "core/social/FacebookManager.h"

#include "engine/files/Settings.h"

namespace zx {
namespace {

constexpr const char* kIncentiveDoneKey = "FACEBOOK_INCETIVE_DONE";
constexpr const char* kPromisedKey = "FACEBOOK_INCENTIVE_PROMISED";

} // namespace

void FacebookManager::initialize() {
    m_remote.loadThenFetch(RemoteClass::Fresh::AppliesAtNextStart, [this](const engine::ValueList& rows) {
        const engine::Value row = rows.empty() ? engine::Value() : rows.front();
        m_incentivised = row["Incentivised"].asBool();
        // A negative amount is raised to 0, so -50 offers nothing.
        m_coinsReward = std::max(0, row["CoinsReward"].asInt());
    });
}

bool FacebookManager::isIncentiveDelivered() {
    return engine::settings().getBool(kIncentiveDoneKey);
}

void FacebookManager::markIncentiveDelivered() {
    engine::settings().setBool(kIncentiveDoneKey, true);
    engine::settings().flush();
}

void FacebookManager::promiseIncentive(int coins) {
    engine::settings().setInt(kPromisedKey, coins);
    engine::settings().flush();
}

void FacebookManager::dropPromise() {
    promiseIncentive(0);
}

// Both settings are updated before the amount is returned. With 500 promised, the first call
// returns 500 and the next returns 0; once delivered, even a new promise gives 0.
int FacebookManager::takePromise() {
    const int coins = engine::settings().getInt(kPromisedKey);
    if (coins <= 0 || isIncentiveDelivered())
        return 0;
    dropPromise();
    markIncentiveDelivered();
    return coins;
}

} // namespace zx
