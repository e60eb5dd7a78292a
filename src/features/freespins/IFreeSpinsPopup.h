#pragma once

#include "core/popups/ModalLayer.h"

namespace zx {

// A popup that offers free spins. It reports the player's first answer, once it has gone.
class IFreeSpinsPopup : public ModalLayer {
public:
    struct PopupData {
        int freeSpinCount = 0;
        int levelIndex = 0;
        // Of each free spin.
        std::int64_t totalBet = 0;
        // Whether a video should come first.
        bool incentivised = false;
    };
    using AnswerCallback = std::function<void(bool accepted)>;

protected:
    IFreeSpinsPopup(std::string_view layoutFile, AnswerCallback onAnswer)
        : ModalLayer(layoutFile, {.appear = "animation_appear",
                                  .idle = "animation_loop",
                                  .disappear = "animation_disappear",
                                  .sound = "fx-popup",
                                  .answersWhileAppearing = true}),
          m_onAnswer(std::move(onAnswer)) {}

    void hideDialog(bool accepted) {
        close([this, accepted] { engine::invokeOnce(m_onAnswer, accepted); });
    }

private:
    AnswerCallback m_onAnswer;
};

} // namespace zx
