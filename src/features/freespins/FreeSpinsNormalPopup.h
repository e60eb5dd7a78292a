#pragma once

#include "core/common/LoadingWait.h"
#include "features/freespins/IFreeSpinsPopup.h"

namespace zx {

// Shows what the gift holds and on which machine. A video that cannot be shown does not stand in the gift's way.
class FreeSpinsNormalPopup final : public IFreeSpinsPopup {
public:
    FreeSpinsNormalPopup(const PopupData& data, AnswerCallback onAnswer);

private:
    void fillTexts(const PopupData& data);
    void showMachine(int levelIndex);
    void onSpinNowButton();

    bool m_isVideoFirst;
    LoadingWait m_videoWait;
};

} // namespace zx
