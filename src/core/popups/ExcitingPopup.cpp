/*
 * Builds the good-news dialog on DialogPopup: the factories turn their arguments into a Content,
 * whose unset texts leave buttons out, and the constructor names the layout's nodes for the base.
 * It then fits the given picture into its bounds and sets the rays turning.
 */
#include "core/popups/ExcitingPopup.h"

#include "core/common/CommonModuleUtils.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Image.h"

namespace zx {
namespace {

// Each step turns the rays 10 degrees in 0.2 seconds, which is 50 degrees a second, or a full turn
// in 7.2 seconds.
constexpr double kShineStepSeconds = 0.2;
constexpr double kShineStepDegrees = 10;

} // namespace

ExcitingPopup* ExcitingPopup::createSingleButtonPopup(std::string_view titlePicture, std::string title,
                                                      std::string description, std::string neutralText,
                                                      bool cancelable) {
    // Leaving positive and negative unset is what hides the Yes and No buttons.
    return engine::create<ExcitingPopup>(titlePicture, Content{.title = std::move(title),
                                                               .message = std::move(description),
                                                               .neutral = std::move(neutralText),
                                                               .cancelable = cancelable});
}

ExcitingPopup* ExcitingPopup::createDoubleButtonPopup(std::string_view titlePicture, std::string title,
                                                      std::string description, std::string positiveText,
                                                      std::string negativeText, bool cancelable) {
    return engine::create<ExcitingPopup>(titlePicture, Content{.title = std::move(title),
                                                               .message = std::move(description),
                                                               .positive = std::move(positiveText),
                                                               .negative = std::move(negativeText),
                                                               .cancelable = cancelable});
}

ExcitingPopup::ExcitingPopup(std::string_view titlePicture, Content content)
    : DialogPopup("ExitingPopup.csb",
                  {.title = "txtShare",
                   .message = "Description",
                   .ok = {"m_okButton", "btnText", "btnTextBounds"},
                   .yes = {"m_yesButton", "btnText", "btnTextBounds"},
                   .no = {"m_noButton", "btnText", "btnTextBounds"},
                   .close = "m_crossButton"},
                  std::move(content)) {
    // There is no last resort here, so with OK alone and cancelable false the back key gives no
    // answer.
    answerBackKey(std::nullopt);

    auto* picture = require<engine::Image>("title");
    picture->setImage(titlePicture);
    // The fit has to follow setImage, since it is the new picture that must fit the bounds.
    CommonModuleUtils::autofitStringAndMaintainScale(picture, CommonModuleUtils::getTextBounds(picture));
    // The rotation is relative, so each repeat goes on from the angle that the last one reached.
    require("ImgShine")->runAction(engine::act::forever(engine::act::rotateBy(kShineStepSeconds, kShineStepDegrees)));
}

} // namespace zx
