#pragma once

#include "features/freespins/IFreeSpinsPopup.h"
#include "monetisation/ads/AdWait.h"

namespace zx {

// Shows what the gift holds and on which machine, and plays the video that the gift may ask for first.
class FreeSpinsNormalPopup final : public IFreeSpinsPopup {
public:
    FreeSpinsNormalPopup(const PopupData& data, AnswerCallback onAnswer);

private:
    void fillTexts(const PopupData& data);
    void showMachine(int levelIndex);
    void onSpinNowButton();

    bool m_isVideoFirst;
    AdWait m_video;
};

} // namespace zx
