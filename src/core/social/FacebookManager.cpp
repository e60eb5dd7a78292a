#include "core/social/FacebookManager.h"

#include "engine/files/Settings.h"

namespace zx {
namespace {

constexpr const char* kIncentiveDoneKey = "FACEBOOK_INCETIVE_DONE";

} // namespace

void FacebookManager::initialize() {
    m_remote.loadThenFetch(RemoteClass::Fresh::AppliesAtNextStart, [this](const engine::ValueList& rows) {
        const engine::Value row = rows.empty() ? engine::Value() : rows.front();
        m_incentivised = row["Incentivised"].asBool();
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

} // namespace zx
