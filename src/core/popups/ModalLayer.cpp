/*
 * Carries a popup from its appear section through the idle loop to one closing, with m_interactive
 * and m_closing deciding what gets through. Button presses go through answer, which drops them
 * while the popup is not interactive. Every way of closing here passes beginClosing and ends in
 * finishClosing.
 */
#include "core/popups/ModalLayer.h"

#include "core/common/Ui.h"
#include "core/sound/SoundsHandler.h"
#include "engine/animation/Layout.h"

#include <limits>

namespace zx {
namespace {

// The action must not be empty, since calling an empty std::function throws.
ModalLayer::Callback withClick(ModalLayer::Callback action) {
    return [action = std::move(action)] {
        SoundsHandler::playButtonClickSfx();
        action();
    };
}

} // namespace

ModalLayer::ModalLayer(std::string_view layoutFile, ModalStyle style)
    : m_style(std::move(style)),
      m_layout(ui::addScreenLayout(this, layoutFile)),
      m_timeline(engine::runTimeline(m_layout, layoutFile)),
      m_shield(add<engine::Node>()) {
    // "Gift.csb" gives the name "Gift"; a name without a dot is kept whole.
    setName(layoutFile.substr(0, layoutFile.rfind('.')));
    m_shield->setZ(std::numeric_limits<int>::max());
    keep(engine::blockTouches(this));
    keep(engine::listenToBackKey(this, [this] {
        // The callback is read at the key press, so a derived constructor can still set it after
        // this one has run.
        if (m_isBackKeyAlwaysOn)
            engine::invokeCopy(m_onBackKey);
        else
            answer(m_onBackKey);
    }));
    appear();
}

void ModalLayer::close(Callback onClosed) {
    closeWith(m_style.disappear, std::move(onClosed));
}

void ModalLayer::closeWith(std::string_view section, Callback onClosed) {
    // A later call is dropped together with its onClosed, which is then never called.
    if (beginClosing())
        playSection(section, [this, onClosed = std::move(onClosed)] { finishClosing(onClosed); });
}

void ModalLayer::closeNow(Callback onClosed) {
    closeWith({}, std::move(onClosed));
}

engine::Widget* ModalLayer::onButton(std::string_view path, Callback action) {
    return onSilentButton(path, withClick(std::move(action)));
}

engine::Widget* ModalLayer::onSilentButton(std::string_view path, Callback action) {
    auto* button = require<engine::Widget>(path);
    button->setTouchEnabled(true);
    button->setClickCallback([this, action = std::move(action)] { answer(action); });
    return button;
}

engine::Widget* ModalLayer::onCloseButton(std::string_view path, Callback action) {
    // The back key takes a copy first, because the next line moves the action away.
    onBackKey(withClick(action));
    return onButton(path, std::move(action));
}

void ModalLayer::setInteractive(bool interactive) {
    m_interactive = interactive && !m_closing;
    m_shielding = m_interactive ? engine::Subscription() : engine::blockTouches(m_shield);
}

void ModalLayer::appear() {
    if (m_closing)
        return;
    // Without an appear section there is nothing to wait for, and the popup answers at once.
    const bool waits = m_timeline->hasSection(m_style.appear) && !m_style.answersWhileAppearing;
    setInteractive(!waits);
    playSection(m_style.appear, [this, waits] {
        if (m_timeline->hasSection(m_style.idle))
            m_timeline->play(m_style.idle, engine::Playback::Loop);
        // If it did not wait, it was interactive from the start, and whoever turned that off
        // meanwhile must not be overruled.
        if (waits && !m_closing)
            setInteractive(true);
    });
}

void ModalLayer::playSection(std::string_view section, Callback onEnd) {
    if (m_timeline->hasSection(section))
        m_timeline->playThen(section, engine::whileAlive(this, std::move(onEnd)));
    else
        onEnd();
}

bool ModalLayer::beginClosing() {
    setInteractive(false);
    return !std::exchange(m_closing, true);
}

void ModalLayer::finishClosing(const Callback& onClosed) {
    // The callback comes first, while the popup is still in place; removal may end its life, so
    // nothing may follow it.
    engine::invokeCopy(onClosed);
    removeFromParent();
}

void ModalLayer::onEnter() {
    // Taking the sound out of the style keeps it from playing again when the popup re-enters the
    // stage.
    if (!m_style.sound.empty())
        SoundsHandler::playSfx(std::exchange(m_style.sound, {}));
}

void ModalLayer::answer(const Callback& action) const {
    if (m_interactive)
        engine::invokeCopy(action);
}

} // namespace zx
