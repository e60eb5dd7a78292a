#pragma once

#include "core/config/RemoteClass.h"
#include "engine/base/Object.h"
#include "monetisation/ads/AdWait.h"

namespace engine {
class Node;
}

namespace zx {

class BRGame;

// Offers to double a win that has been paid: by a video, or by the card gamble, as the backend's options say.
class Module2xWinHandler {
public:
    // What to add to the wallet; less than 0 when the win was gambled away.
    using ResultCallback = std::function<void(std::int64_t amount)>;

    static Module2xWinHandler* getInstance() { return &engine::immortal<Module2xWinHandler>(); }
    static void initialize();

    // Calls back once, even when the parent goes while a video plays. `levelIndex` chooses the gamble's art.
    static void show2xWin(engine::Node* parent, std::int64_t win, ResultCallback onResult, int levelIndex);

private:
    struct Options {
        bool videoDoubles = false;
        bool videoOpensGamble = false;
        bool videoBuysSecondChance = false;
    };

    // One offer, from its start to its result.
    struct Offer {
        // As they were at the start, whatever the backend says meanwhile.
        Options options;
        engine::WeakRef<engine::Node> parent;
        std::int64_t win = 0;
        ResultCallback onResult;
        engine::WeakRef<BRGame> gamble;
        bool hasSecondChance = false;
    };

    static void addSearchPath();
    static void setupLocalization();
    void getConfigurationsFromParse();
    void loadParseLocalConfiguration(const engine::ValueList& rows);

    void show2xWinGame();
    void offerVideo(std::string_view promptKey, std::function<void()> onWatched);
    void payWinAgain();

    void startGamble(bool secondChance);
    void BRGameCallback(std::int64_t amount);
    void offerSecondChance();
    void continueGamble();

    void finish(std::int64_t amount);

    RemoteClass m_remote{"M_2xWin"};
    Options m_options;
    Offer m_offer;
    AdWait m_video;
};

} // namespace zx
