/*
 * Builds the standard dialog on DialogPopup: each factory fills a Content with just the texts of
 * the buttons it wants, and the constructor ties the shared layout's node names to it. The picture
 * can be changed afterwards.
 */
#include "core/popups/NormalPopup.h"

#include "engine/graph/Sprite.h"

#include <array>

namespace zx {

NormalPopup* NormalPopup::createInfoPopup(std::string title, std::string message) {
    // No button text is given and cancelable keeps its default of true, which leaves the close
    // button as the way out.
    return engine::create<NormalPopup>(Content{.title = std::move(title), .message = std::move(message)});
}

NormalPopup* NormalPopup::createSingleButtonPopup(std::string title, std::string message, std::string neutralText,
                                                  bool cancelable) {
    return engine::create<NormalPopup>(Content{.title = std::move(title),
                                               .message = std::move(message),
                                               .neutral = std::move(neutralText),
                                               .cancelable = cancelable});
}

NormalPopup* NormalPopup::createDoubleButtonPopup(std::string title, std::string message, std::string positiveText,
                                                  std::string negativeText, bool cancelable) {
    return engine::create<NormalPopup>(Content{.title = std::move(title),
                                               .message = std::move(message),
                                               .positive = std::move(positiveText),
                                               .negative = std::move(negativeText),
                                               .cancelable = cancelable});
}

NormalPopup::NormalPopup(Content content)
    : DialogPopup("NormalPopup.csb",
                  {.title = "common_popup_title",
                   .message = "common_popup_desc",
                   .ok = {"Btn_Ok", "btn_ok_text", "btn_ok_bounds"},
                   .yes = {"Btn_Yes", "btn_yes_text", "btn_yes_bounds"},
                   .no = {"Btn_No", "btn_no_text", "btn_no_bounds"},
                   .close = "Btn_close"},
                  std::move(content)) {
    // With OK alone and cancelable false, the back key answers Ok; with Yes and No it presses No
    // instead.
    answerBackKey(DialogAnswer::Ok);
}

void NormalPopup::setPicture(DialogPicture picture) {
    // The order must match DialogPicture, whose value is the index: Clock is 2 and gives
    // "dialog-clock.png", Offline is 7 and gives "dialog-offline.png". A new picture needs its
    // frame at the same place in both lists; an index past the end makes at() throw.
    static constexpr std::array kFrames{"dialog-cards.png", "dialog-cart.png",    "dialog-clock.png",
                                        "dialog-coins.png", "dialog-gems.png",    "dialog-heart.png",
                                        "dialog-mail.png",  "dialog-offline.png", "dialog-update.png"};
    require<engine::Sprite>("picture")->setImage(kFrames.at(static_cast<std::size_t>(picture)));
}

} // namespace zx
