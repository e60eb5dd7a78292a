#pragma once

#include "engine/graph/Node.h"

namespace zx {

struct JackpotWinNotificationData;

struct JackpotWonByPlayerData {
    engine::Node* parent = nullptr;
    std::string playerName;
    std::int64_t amount = 0;
    std::string gameName;
    // From the top of the screen to the top of the toast.
    double topOffset = 0;
};

// The toast that slides in from the right edge to tell of another player's jackpot, and then removes itself.
class JackpotWonByPlayer final : public engine::Node {
public:
    static JackpotWonByPlayer* create() { return engine::create<JackpotWonByPlayer>(); }
    // Shows a toast for the win, unless there is no network to have heard of it over.
    static void announce(const JackpotWinNotificationData& win, engine::Node* parent, double topOffset);

    // Adds the toast to the data's parent.
    void onJackpotWon(const JackpotWonByPlayerData& data);
};

} // namespace zx
