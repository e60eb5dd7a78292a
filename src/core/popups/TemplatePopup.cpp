/*
 * Fills announcement layouts with the caller's texts and closes them in one of two ways. The start
 * and end announcements run a fixed stretch of frames through playThrough and close at its end.
 * The limited-time one waits for a button and reports which it was. Both ways end in closeNow, so
 * the callback runs before the popup leaves its parent.
 */
#include "core/popups/TemplatePopup.h"

#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"

namespace zx {
namespace {

// The three announcements that play through share this frame, so a layout made for them has to fit
// its whole animation into frames 0 to 105.
constexpr int kLastAnnouncementFrame = 105;

} // namespace

TemplatePopup* TemplatePopup::createGameModeBonusStartPopup(std::string_view title, std::string_view description,
                                                            Callback onClose) {
    return engine::create<BonusStartPopup>(title, description, std::move(onClose));
}

TemplatePopup* TemplatePopup::createGameModeFreeSpinStartPopup(std::string_view title, std::string_view description,
                                                               Callback onClose) {
    return engine::create<FreeSpinStartPopup>(title, description, std::move(onClose));
}

TemplatePopup* TemplatePopup::createGameModeEndPopup(std::string_view title, std::string_view creditsText,
                                                     std::string_view gemsText, Callback onClose) {
    return engine::create<GameModeEndPopup>(title, creditsText, gemsText, std::move(onClose));
}

TemplatePopup* TemplatePopup::createLimitedTimePopup(std::string_view title, std::string_view description,
                                                     std::string_view coinsText, std::string_view buttonText,
                                                     ButtonCallback onButton) {
    return engine::create<GameModeLimitedTimePopup>(title, description, coinsText, buttonText, std::move(onButton));
}

void TemplatePopup::playThrough(Callback onClose) {
    // The callback is set before the frames start, so that it is in place when the last one is
    // reached. The base constructor has called appear by then, and these frames take over from it.
    timeline()->setLastFrameCallback([this, onClose = std::move(onClose)] { closeNow(onClose); });
    timeline()->playFrames(0, kLastAnnouncementFrame);
}

BonusStartPopup::BonusStartPopup(std::string_view title, std::string_view description, Callback onClose)
    : TemplatePopup("BonusTemplatePopup.csb") {
    ui::setText(this, "TitleText", title);
    ui::setText(this, "DescriptionText", description);
    // The texts are set first, so they are in place before the announcement plays.
    playThrough(std::move(onClose));
}

FreeSpinStartPopup::FreeSpinStartPopup(std::string_view title, std::string_view description, Callback onClose)
    : TemplatePopup("FreeSpinTemplatePopup.csb") {
    ui::setText(this, "TitleText", title);
    // With "10" as the description, the player reads the first fixed line, then 10, then the
    // second fixed line.
    ui::setText(this, "DescriptionText1", localized("TEXT_FREE_SPIN_AMOUNT/TEXT1"));
    ui::setText(this, "DescriptionText2", description);
    ui::setText(this, "DescriptionText3", localized("TEXT_FREE_SPIN_AMOUNT/TEXT3"));
    playThrough(std::move(onClose));
}

GameModeEndPopup::GameModeEndPopup(std::string_view title, std::string_view creditsText, std::string_view gemsText,
                                   Callback onClose)
    : TemplatePopup("GameModeEndPopup.csb") {
    ui::setText(this, "TitleText", title);
    ui::setText(this, "CreditsText", creditsText);
    ui::setText(this, "GemsText", gemsText);
    playThrough(std::move(onClose));
}

// The last parameter is not called onButton as in the factory, because that name would hide the
// ModalLayer method which the body calls.
GameModeLimitedTimePopup::GameModeLimitedTimePopup(std::string_view title, std::string_view description,
                                                   std::string_view coinsText, std::string_view buttonText,
                                                   ButtonCallback onPressed)
    : TemplatePopup("GameModeLimitedTimePopup.csb", {.answersWhileAppearing = true}),
      m_onPressed(std::move(onPressed)) {
    ui::setText(this, "m_titleLabel", title);
    ui::setText(this, "m_descriptionLabel", description);
    ui::setText(this, "m_coinsLabel", coinsText);
    ui::setText(this, "m_buttonText", buttonText);
    onButton("rate_Button", [this] { touchCallback(LimitedTimePopupButtonType::Action); });
    // The back key comes through here as well, so it reports Close just as the button does.
    onCloseButton("m_closeButton", [this] { touchCallback(LimitedTimePopupButtonType::Close); });
}

void GameModeLimitedTimePopup::touchCallback(LimitedTimePopupButtonType button) {
    // A second press finds the popup closing and is dropped, so one answer at most is reported.
    closeNow([this, button] { engine::invokeOnce(m_onPressed, button); });
}

} // namespace zx
