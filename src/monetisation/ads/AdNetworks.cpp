/*
 * Keeps the ad networks for one kind of ad and tells which of them can show one now. configure
 * builds the list and its order, and applyStatus marks in it what the platform reports as ready. A
 * report adds no networks, so it has an effect only after configure. The lookups then take the
 * first marked entry in the list's order.
 */
#include "monetisation/ads/AdNetworks.h"

#include "core/common/CommonModuleUtils.h"

#include <algorithm>

namespace zx {
namespace {

struct StatusKey {
    std::string_view network;
    AdKind kind;
    std::string_view key;
};

// The names are lower case, because configure lowers those it reads and the comparison is exact. A
// network that lacks an entry for a kind cannot be reported as ready for it.
constexpr StatusKey kStatusKeys[] = {
    {"applovin", AdKind::Interstitial, "AppLovinInterstitial"},
    {"chartboost", AdKind::Interstitial, "ChartboostInterstitial"},
    {"nativex", AdKind::Interstitial, "NativeXInterstitial"},
    {"admob", AdKind::Interstitial, "AdMobInterstitial"},
    {"fyber", AdKind::Interstitial, "FyberInterstitial"},
    {"applovin", AdKind::Video, "AppLovinVideo"},
    {"chartboost", AdKind::Video, "ChartboostVideo"},
    {"fyber", AdKind::Video, "FyberVideo"},
    {"vungle", AdKind::Video, "VungleVideo"},
    {"adcolony", AdKind::Video, "AdColonyVideo"},
    {"unityads", AdKind::Video, "UnityAdsVideo"},
    {"nativex", AdKind::OfferWall, "NativeXOfferWall"},
    {"fyber", AdKind::OfferWall, "FyberOfferWall"},
    {"admob", AdKind::Banner, "AdMobBanner"},
};

// The empty value when the platform does not report on that network.
engine::Value statusOf(const engine::Value& status, std::string_view network, AdKind kind) {
    for (const StatusKey& entry : kStatusKeys)
        if (entry.network == network && entry.kind == kind)
            return status[entry.key];
    return {};
}

} // namespace

void AdNetworks::configure(const engine::ValueList& rows) {
    m_networks.clear();
    // The "Android" field wins over "all" whenever it is present, even with 0, and a priority of 0
    // leaves the network out. So a row with "all" 3 and "Android" 0 is not used.
    for (const engine::Value& row : rows)
        if (const int priority = row[row.contains("Android") ? "Android" : "all"].asInt(); priority != 0)
            m_networks.push_back({.name = CommonModuleUtils::toLower(row["Network"].asString()), .priority = priority});
    // Priorities 3, 1, 2 are asked as 1, 2, 3, and equal ones keep the order of the rows. Banners
    // are not sorted: they stay in the order of the rows.
    if (m_kind != AdKind::Banner)
        std::ranges::stable_sort(m_networks, {}, &AdNetworkModels::priority);
}

void AdNetworks::applyStatus(const engine::Value& status) {
    for (AdNetworkModels& network : m_networks) {
        const engine::Value report = statusOf(status, network.name, m_kind);
        // A banner's report is a group of fields with its own "cached" and size, while the other
        // kinds report a plain flag.
        network.cached = (m_kind == AdKind::Banner ? report["cached"] : report).asBool();
        network.bannerSize = {report["width"].asDouble(), report["height"].asDouble()};
    }
}

bool AdNetworks::_hasFilledNetwork() const {
    return std::ranges::any_of(m_networks, &AdNetworkModels::cached);
}

// The pointer leads into the list, so the caller can change the entry's cached mark; it does not
// outlast the next configure.
AdNetworkModels* AdNetworks::firstCached() {
    const auto found = std::ranges::find_if(m_networks, &AdNetworkModels::cached);
    return found == m_networks.end() ? nullptr : &*found;
}

} // namespace zx
