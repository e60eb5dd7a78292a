/*
 * Fills a model with the new star level, its rewards, an unlocked level and an offer, then shows
 * the animation built from it. After that the animation drives the step through the model's
 * callbacks. Opening a level and finishing the celebration both lead to
 * onLevelUpSequenceComplete(), which clears the rewards and completes. Two flags guard against
 * answers that come late or twice: m_isLevelOpenGivenUp for the level, m_isOfferTaken for the
 * bonus.
 */
#include "scene/commands/LevelUpCommand.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/ViewManager.h"
#include "core/popups/DownloadPopups.h"
#include "engine/base/Log.h"
#include "monetisation/offers/SpecialOfferHandler.h"
#include "scene/LevelServices.h"
#include "scene/celebrations/AnimationsContainer.h"
#include "scene/commands/DownloadFailedPopup.h"
#include "services/catalogue/LevelConfigHandler.h"
#include "services/widgets/LevelButton.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

using namespace engine;

namespace {

// The one star level that analytics hears of.
constexpr int kMilestoneStars = 5;
constexpr SpecialOfferType kOffer = SpecialOfferType::LevelUpMultiplier;

using OfferState = LevelUpSpecialOfferCanBeActivateBy;

bool isUnlocked(int level, int stars) {
    return LevelConfigHandler::getLevelUnlockStatus(level, stars) == LevelUnlockStatus::Unlocked;
}

// Covers only an offer that is not running yet; prepareOffer() handles the running one itself.
// Every method other than a video leads to the dialog.
OfferState getLevelUpActivationType(SpecialOfferActivationMethod method) {
    return method == SpecialOfferActivationMethod::VideoAd ? OfferState::VideoAd : OfferState::OfferDialog;
}

} // namespace

LevelUpCommand::LevelUpCommand(LevelServices& level, int starsBefore, std::function<void()> onCreditsUpdated,
                               std::function<void(int)> onLevelChosen)
    : m_level(level), m_starsBefore(starsBefore), m_onLevelChosen(std::move(onLevelChosen)) {
    // Stored in the model so that virtualStart() can call the same function when no animation
    // appears.
    m_model.onCollect = std::move(onCreditsUpdated);
}

LevelUpCommand::~LevelUpCommand() {
    AnalyticsHandler::postCrashlyticsCustomLog("LevelUpCommand Destructor Called");
}

void LevelUpCommand::virtualStart() {
    // The rewards are copied into the model here, because onLevelUpSequenceComplete() clears them
    // in the player.
    m_model.starLevel = m_level.player.getStars();
    m_model.levelUpBonusCredits = m_level.player.getLevelUpBonusCredits();
    m_model.newMaxBet = m_level.player.getLevelUpMaxBet();
    m_model.onSequenceComplete = whileAlive(this, [this] { onLevelUpSequenceComplete(); });
    // Compares for equality, so a spin that lifts the player from 4 stars straight to 6 posts no
    // event.
    if (m_model.starLevel == kMilestoneStars)
        AnalyticsHandler::postBusinessEvent({{"event_name", "level_achieved"}, {"level", kMilestoneStars}}, true);

    // The first machine is no news.
    if (const int level = findUnlockedLevel(); level > 0) {
        const GameModeManager& modes = m_level.gameModes;
        m_model.unlockedLevelButton = LevelButton::create(level);
        // Going to the new level is allowed only from the default mode with no change of mode
        // waiting, so that free spins or a bonus game are not left behind. The button is created
        // either way.
        m_model.canPlayUnlockedLevel =
            modes.getCurrentGameMode()->getName() == GameMode::m_defaultGameModeName && !modes.hasPendingTransition();
        m_model.onPlayUnlockedLevel = whileAlive(this, [this, level] { openUnlockedLevel(level); });
    }

    // Must run before the animation is created, since the animation is built from the offer fields
    // set here.
    prepareOffer();
    m_animation = AnimationsContainer::getLevelUpAnimation(m_model);
    if (!ViewManager::showPopup(m_animation.get())) {
        // Without the animation nobody can collect or finish, so both are done here.
        invokeCopy(m_model.onCollect);
        onLevelUpSequenceComplete();
    }
}

int LevelUpCommand::findUnlockedLevel() const {
    // Counts down, so the first hit is the highest index. If levels 4 and 6 open between the old
    // and the new stars, 6 is returned and 4 is not mentioned.
    for (int level = LevelConfigHandler::getTotalLevelCount() - 1; level >= 0; --level)
        if (!isUnlocked(level, m_starsBefore) && isUnlocked(level, m_model.starLevel))
            return level;
    return kNoLevel;
}

void LevelUpCommand::prepareOffer() {
    using Offers = SpecialOfferHandler;
    // The limits are checked only for an offer that would be new; one that is already running
    // applies regardless of them.
    const bool isRunning = Offers::isOfferActive(kOffer);
    if (!Offers::isOfferEnabled(kOffer) || !(isRunning || Offers::checkOfferLimits(kOffer)))
        return;
    // The method comes first, for the multiplier and the time depend on it.
    const SpecialOfferActivationMethod method = Offers::getOfferActivationMethodByType(kOffer);
    m_model.offerActivationType = isRunning ? OfferState::AlreadyActive : getLevelUpActivationType(method);
    // At least 1, so that the extra cannot turn negative: a multiplier of 0 becomes 1, and the
    // extra is then 0.
    m_model.offerMultiplier = std::max(Offers::getMultiplier(kOffer), 1);
    m_model.offerTimeLeft = Offers::getOfferTimeLeft(kOffer);
    if (isRunning) {
        // A running offer pays at once, without a tap. The plain bonus is in the wallet already,
        // so only the difference is added: 1000 credits with a multiplier of 3 give 1000 * (3 - 1)
        // = 2000 more.
        m_level.player.changeCreditsBy(getOfferExtra(), false, true);
    } else {
        // Set only for an offer that waits for a tap. onLevelUpSequenceComplete() later tests this
        // callback to tell whether such an offer was made.
        m_model.onOfferClicked = whileAlive(this, [this] { specialOfferClickedCallback(); });
        Offers::postOfferAppearanceEvent(kOffer);
    }
}

void LevelUpCommand::specialOfferClickedCallback() {
    if (m_model.offerActivationType == OfferState::VideoAd)
        return watchVideoForOffer();
    // The result arrives through the listener rather than from the dialog call, and the listener
    // stays registered until the sequence completes.
    m_offerListener.addSpecialOfferResultCallback([this](const auto& response) { onSpecialOfferResult(response); });
    SpecialOfferHandler::showOfferDialog(ViewManager::getPopupLayer(), kOffer, false);
}

// A video multiplies this one bonus, and starts no timer. One that does not report in time leaves the offer to be
// tapped again, and what it reports later is dropped.
void LevelUpCommand::watchVideoForOffer() {
    const auto onWatched = [this] {
        multiplyLevelUpBonusAmount();
        SpecialOfferHandler::postOfferActivationEvent(kOffer);
    };
    m_video.show(AdKind::Video, ViewManager::getPopupLayer(), onWatched, {});
}

void LevelUpCommand::onSpecialOfferResult(const sOfferResponseData& response) {
    // Results of other offers, and answers other than an activation, leave the bonus as it is.
    if (response.type() == kOffer && response.code == OfferResponseCode::Activated)
        multiplyLevelUpBonusAmount();
}

void LevelUpCommand::multiplyLevelUpBonusAmount() {
    // The first call sets the flag and goes on; later ones return here, so the extra is paid once
    // however many results arrive.
    if (std::exchange(m_isOfferTaken, true))
        return;
    AnalyticsHandler::postCrashlyticsCustomLog(fmt::format(
        "LevelUpCommand multiplyLevelUpBonusAmount Called with Credits: {} multiplier: {} newMaxBet: {} currentStars: {}",
        m_model.levelUpBonusCredits, m_model.offerMultiplier, m_model.newMaxBet, m_model.starLevel));
    m_level.player.changeCreditsBy(getOfferExtra(), false, false);
    // The animation is held weakly and may be gone by now. The credits are added before this, so
    // they do not depend on it.
    if (m_animation)
        m_animation->multiplyLevelUpBonusAmount();
}

void LevelUpCommand::openUnlockedLevel(int level) {
    LevelConfigHandler::openAndStartLevel(
        level, m_model.starLevel, {}, [this](int, bool workNeeded) { onLevelOpenStartCallback(workNeeded); },
        whileAlive(this, [this](int opened, bool ready, bool) { onLevelOpenDone(opened, ready); }));
}

void LevelUpCommand::onLevelOpenStartCallback(bool workNeeded) {
    if (workNeeded)
        showLoader(
            {.timeoutSeconds = LoadingWait::kDownloadTimeoutSeconds, .onGiveUp = [this] { onLevelOpenGivenUp(); }});
}

void LevelUpCommand::onLevelOpenDone(int level, bool ready) {
    // The player has been told that the download is slow and the sequence has moved on, so a late
    // result must not switch levels or finish it again.
    if (m_isLevelOpenGivenUp)
        return;
    if (ready)
        m_onLevelChosen(level);
    else
        showDownloadFailedPopup(level);
    hideLoader();
    onLevelUpSequenceComplete();
}

// The download goes on, and installs the machine for the player's next tap; this sequence no longer waits for it.
// The player reads why before anything that the spin shows next.
void LevelUpCommand::onLevelOpenGivenUp() {
    m_isLevelOpenGivenUp = true;
    auto* message = createSlowDownloadPopup();
    // The sequence ends when the message is answered, or right below if the message cannot be
    // shown.
    message->setAnswerCallback(whileAlive(this, [this](DialogAnswer) { onLevelUpSequenceComplete(); }));
    if (ViewManager::showPopup(message))
        return;
    onLevelUpSequenceComplete();
}

void LevelUpCommand::showLoader(LoadingWait::Options options) {
    if (!m_loader.isShown())
        m_loader.show(ViewManager::getPopupLayer(), std::move(options));
}

void LevelUpCommand::hideLoader() {
    m_loader.end();
}

void LevelUpCommand::onLevelUpSequenceComplete() {
    // The cleanup comes before complete(), so that the following step finds the rewards cleared
    // and the offer listener removed.
    m_level.player.clearLevelUpRewards();
    dispatch(kBetChanged);
    m_offerListener.removeSpecialOfferResultCallback();
    // An offer that waited for a tap counts against its limits whether or not it was taken. One
    // that was already running left this callback empty and is not counted.
    if (m_model.onOfferClicked)
        SpecialOfferHandler::updateOfferLimitsBy(kOffer, 1);
    complete();
}

} // namespace zx
