#pragma once

#include "core/popups/ModalLayer.h"

namespace zx {

// A popup over a dimmed screen that stays hidden until it is shown, and whose subclass animates it in code.
// Its own buttons take no touches until the show animation has ended, nor once it is hiding.
class BasicPopup : public ModalLayer {
public:
    void show();
    // Only the first call counts. The popup then removes itself.
    void hide();

protected:
    explicit BasicPopup(std::string_view layoutFile);

    void initCloseButton(std::string_view name);
    void setBlockerColor(engine::Color color) { m_blocker->setFill(color); }
    engine::ColorLayer* blocker() const { return m_blocker; }
    void enableAllTouches() { setInteractive(true); }
    void disableAllTouches() { setInteractive(false); }

    virtual void playButtonClickSFX();
    // Each animation calls `done` when it has ended.
    virtual void playShowAnimation(const Callback& done) { done(); }
    virtual void onShowStarted() {}
    virtual void onShowFinished() {}
    virtual void playHideAnimation(const Callback& done) { done(); }
    virtual void onHideStarted() {}
    virtual void onHideFinished() {}
    virtual void onBackButtonPressed() {}

private:
    engine::ColorLayer* m_blocker;
};

} // namespace zx
