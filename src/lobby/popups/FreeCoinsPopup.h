#pragma once

#include "core/popups/ModalLayer.h"
#include "monetisation/ads/AdWait.h"

namespace zx {

class PlayerProgressManager;

// Three ways to earn coins: a video, the offer wall and a share. The first choice ends it, but it stays on stage,
// unseen, until whatever follows has closed too.
class FreeCoinsPopup final : public ModalLayer {
public:
    static FreeCoinsPopup* create(PlayerProgressManager& player, Callback onClosed);
    FreeCoinsPopup(PlayerProgressManager& player, Callback onClosed);

private:
    void fillTexts();
    void offer(std::string_view buttonName, bool isAvailable, void (FreeCoinsPopup::*action)());

    void watchVideoButtonPressed();
    void specialOfferButtonPressed();
    void shareButtonPressed();

    void hideDialog();
    void openCoinCollectPopup(int amount);
    void openWallOfferPopup();
    void finish() { closeNow(m_onClosed); }

    PlayerProgressManager& m_playerProgress;
    Callback m_onClosed;
    AdWait m_ad;
};

} // namespace zx
