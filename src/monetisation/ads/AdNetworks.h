#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace zx {

enum class AdKind { Interstitial, Video, OfferWall, Banner };

// One network, as a source of one kind of ad.
struct AdNetworkModels {
    // Lower case.
    std::string name = "NOT_SPECIFIED";
    // The lowest is asked first.
    int priority = 0;
    // Whether it has an ad ready.
    bool cached = false;
    // In pixels.
    engine::Size bannerSize;
};

// The networks that are configured for one kind of ad, in the order in which they are asked.
class AdNetworks {
public:
    explicit AdNetworks(AdKind kind) : m_kind(kind) {}

    // Replaces them. None is cached until the next status.
    void configure(const engine::ValueList& rows);
    // Takes the platform's report of what is ready.
    void applyStatus(const engine::Value& status);

    bool _hasFilledNetwork() const;
    // Null when none has an ad ready.
    AdNetworkModels* firstCached();

private:
    AdKind m_kind;
    std::vector<AdNetworkModels> m_networks;
};

} // namespace zx
