#pragma once

#include "core/common/Singleton.h"
#include "core/config/RemoteClass.h"
#include "features/rate/RateData.h"

namespace engine {
class Node;
}

namespace zx {

// Asks the player to rate the game: after some sessions, once in a run, and not again until the next version once
// they have. Whether this run may ask is settled as it starts.
class RateModule : public Singleton<RateModule> {
public:
    RateModule();
    static void initialize();

    // Calls back once; with Closed and at once when the prompt is not due.
    static void showRatePopup(engine::Node* parent, RateCallback callback);

private:
    void loadParseLocalConfiguration(const engine::ValueList& rows);
    bool isBlocked() const;

    RemoteClass m_remote{"M_Rate"};
    RateData m_data;
};

} // namespace zx
