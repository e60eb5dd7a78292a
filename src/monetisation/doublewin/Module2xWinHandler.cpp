/*
 * Leads a paid win through popups, videos and the card gamble to a single amount for the caller.
 * show2xWin fills m_offer and show2xWinGame picks the first step; from there each answer arrives
 * by a callback and the path ends in finish. The steps share m_offer, so it holds one offer at a
 * time. Until initialize has brought in the options they are all false, and an offer goes straight
 * to the gamble.
 */
#include "monetisation/doublewin/Module2xWinHandler.h"

#include "core/common/ResolutionSelector.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/ExcitingPopup.h"
#include "core/popups/NormalPopup.h"
#include "engine/files/FileSystem.h"
#include "features/gamble/BRGameHandler.h"
#include "monetisation/ads/AdsHandler.h"

namespace zx {

using namespace engine;

void Module2xWinHandler::initialize() {
    addSearchPath();
    setupLocalization();
    getInstance()->getConfigurationsFromParse();
}

void Module2xWinHandler::addSearchPath() {
    const std::string root = "Module2xWinResources";
    for (const std::string& folder :
         {root, root + "/Configs", root + "/localizations", root + "/" + ResolutionSelector::getResultionString()})
        files().addSearchPath(folder);
}

void Module2xWinHandler::setupLocalization() {
    LocalizationHandler::setDefaultLanguage("en");
    LocalizationHandler::loadCurrentLanguageFile("Module2xWinResources/localizations/", "localizable");
}

void Module2xWinHandler::getConfigurationsFromParse() {
    m_remote.loadThenFetch(RemoteClass::Fresh::AppliesAtOnce,
                           [this](const ValueList& rows) { loadParseLocalConfiguration(rows); });
}

void Module2xWinHandler::loadParseLocalConfiguration(const ValueList& rows) {
    const Value row = rowForPlatform(rows, PlatformRule::FirstAndroidOrAmazon);
    m_options = {.videoDoubles = row["Opt1_WatchVideo"].asBool(),
                 .videoOpensGamble = row["Opt2_WatchVideo_BRGame"].asBool(),
                 .videoBuysSecondChance = row["Opt3_WatchVideo_BRGame_Fallback"].asBool()};
}

void Module2xWinHandler::show2xWin(Node* parent, std::int64_t win, ResultCallback onResult, int levelIndex) {
    BRGameHandler::addSearchPath(levelIndex);
    Module2xWinHandler* handler = getInstance();
    handler->m_offer = {.options = handler->m_options, .parent = parent, .win = win, .onResult = std::move(onResult)};
    handler->show2xWinGame();
}

// When both options are on, videoDoubles wins. With no video ready both are passed over for the
// gamble, and a parent that has gone leads there too, where startGamble ends the offer with 0.
void Module2xWinHandler::show2xWinGame() {
    const Options& options = m_offer.options;
    const bool canOfferVideo = m_offer.parent && AdsHandler::isVideoAdFill();
    if (options.videoDoubles && canOfferVideo)
        offerVideo("2XWIN/OPT1_PROMPT", [this] { payWinAgain(); });
    else if (options.videoOpensGamble && canOfferVideo)
        offerVideo("2XWIN/OPT2_PROMPT", [this] { startGamble(m_offer.options.videoBuysSecondChance); });
    else
        startGamble(options.videoBuysSecondChance);
}

void Module2xWinHandler::offerVideo(std::string_view promptKey, std::function<void()> onWatched) {
    auto* popup = ExcitingPopup::createSingleButtonPopup("double_win_popup_text.png", localized("2XWIN/DOUBLE_WIN"),
                                                         localized(promptKey), localized("2XWIN/WATCH_VIDEO"), true);
    // Turning the video down gives 0, which leaves the paid win as it is. If the video fails, the
    // gamble opens without a second chance, which would need a video as well.
    popup->setAnswerCallback([this, onWatched = std::move(onWatched)](DialogAnswer answer) {
        // A video that does not report in time counts as one that could not be shown.
        if (answer != DialogAnswer::Ok)
            finish(0);
        else if (!m_video.show(AdKind::Video, m_offer.parent, onWatched, [this] { startGamble(false); }))
            startGamble(false);
    });
    m_offer.parent->addChild(popup);
}

void Module2xWinHandler::payWinAgain() {
    // The parent may have gone while the video played. Only the animation needs it; the amount is
    // paid regardless. A win of 500 is already in the wallet, so finish(500) makes it 1000 in all.
    if (m_offer.parent)
        BRGameHandler::showXAnimation(2, m_offer.parent);
    finish(m_offer.win);
}

void Module2xWinHandler::startGamble(bool secondChance) {
    m_offer.hasSecondChance = secondChance;
    if (m_offer.parent)
        m_offer.gamble = BRGameHandler::showBlackRedBonusGame(m_offer.parent, m_offer.win, secondChance,
                                                              [this](std::int64_t amount) { BRGameCallback(amount); });
    // Without a gamble there is nothing to call BRGameCallback, so the offer must end here or the
    // caller would wait for ever.
    if (!m_offer.gamble)
        finish(0);
}

void Module2xWinHandler::BRGameCallback(std::int64_t amount) {
    // The order of the tests matters: only a loss spends the second chance, and it is spent even
    // if no video is ready. After a continued gamble a further loss therefore goes straight to
    // finish.
    if (amount < 0 && std::exchange(m_offer.hasSecondChance, false) && AdsHandler::isVideoAdFill())
        offerSecondChance();
    else
        finish(amount);
}

void Module2xWinHandler::offerSecondChance() {
    auto* popup =
        NormalPopup::createDoubleButtonPopup(localized("2XWIN/YOU_LOST"), localized("2XWIN/TRY_AGAIN_REQUEST"),
                                             localized("2XWIN/TRY_AGAIN"), localized("2XWIN/NO_THANKS"), true);
    popup->setPicture(DialogPicture::Cards);
    popup->setAnswerCallback([this](DialogAnswer answer) {
        // Refusing, a video that cannot start and one that fails all settle the loss: for a win of
        // 500 the caller gets -500. The gamble is not closed before that, because continueGamble
        // resumes the same one.
        if (answer != DialogAnswer::Ok ||
            !m_video.show(
                AdKind::Video, m_offer.parent, [this] { continueGamble(); }, [this] { finish(-m_offer.win); }))
            finish(-m_offer.win);
    });
    m_offer.parent->addChild(popup);
}

void Module2xWinHandler::continueGamble() {
    // The reference is weak, and the gamble may have gone during the video. The result is then 0,
    // so the player keeps the win.
    if (m_offer.gamble)
        m_offer.gamble->continueGame();
    else
        finish(0);
}

void Module2xWinHandler::finish(std::int64_t amount) {
    // m_offer is emptied before the callback runs, so a callback that starts another offer does
    // not have it wiped afterwards.
    const Offer offer = std::exchange(m_offer, {});
    if (offer.gamble)
        offer.gamble->close();
    invokeCopy(offer.onResult, amount);
}

} // namespace zx
