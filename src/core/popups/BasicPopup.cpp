#include "core/popups/BasicPopup.h"

#include "core/sound/SoundsHandler.h"

namespace zx {
namespace {

constexpr engine::Color kBlockerColor = engine::kBlack.withAlpha(200);

} // namespace

BasicPopup::BasicPopup(std::string_view layoutFile)
    : ModalLayer(layoutFile, {.appear = "", .idle = "", .disappear = ""}),
      m_blocker(add<engine::ColorLayer>(kBlockerColor)) {
    m_blocker->setZ(-1);
    setVisible(false);
    disableAllTouches();
    onBackKey([this] { onBackButtonPressed(); });
}

void BasicPopup::show() {
    disableAllTouches();
    setVisible(true);
    onShowStarted();
    playShowAnimation(engine::whileAlive(this, [this] {
        enableAllTouches();
        onShowFinished();
    }));
}

void BasicPopup::hide() {
    if (!beginClosing())
        return;
    onHideStarted();
    playHideAnimation(engine::whileAlive(this, [this] { finishClosing([this] { onHideFinished(); }); }));
}

void BasicPopup::initCloseButton(std::string_view name) {
    onSilentButton(name, [this] {
        playButtonClickSFX();
        hide();
    });
}

void BasicPopup::playButtonClickSFX() {
    SoundsHandler::playButtonClickSfx();
}

} // namespace zx
