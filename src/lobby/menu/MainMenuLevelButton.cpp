/*
 * Paints a level's card with its lock, jackpot counter and download state, and keeps the last two
 * current through app events. The lock is painted once, at construction, and its status is read
 * afresh when a tap asks for the explanation. Download events go out to every level's button, so
 * each handler first compares level ids. The meter pointer doubles as the sign that a download is
 * on show: starting sets it, stopping clears it, and the handlers for progress and completion do
 * nothing without it.
 */
#include "lobby/menu/MainMenuLevelButton.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/Ui.h"
#include "core/sound/SoundsHandler.h"
#include "engine/animation/Layout.h"
#include "engine/animation/Timeline.h"
#include "engine/files/FileSystem.h"
#include "engine/ui/Label.h"
#include "features/jackpot/JackpotCounters.h"
#include "features/jackpot/JackpotSystemHandler.h"
#include "lobby/menu/LevelDownloadProgressMeter.h"
#include "services/catalogue/LevelConfigHandler.h"
#include "services/downloads/LevelBundleDownloader.h"
#include "slotengine/SlotEngineEvents.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {
namespace {

constexpr engine::Color kLockedTint{117, 117, 117};
constexpr engine::Color kDownloadingTint{49, 49, 49};
constexpr int kExplanationZ = 6;
constexpr int kMeterZ = 222;
// Marks the counter so that addJackpotCounter can find and replace the one it added earlier.
constexpr int kJackpotCounterTag = 1010;

// Only exactly 1 is singular, so a count of 0 gives "DAYS".
const char* dayOrDays(int count) {
    return count == 1 ? "DAY" : "DAYS";
}

// For example, 1 gives "1 DAY" and 3 gives "3 DAYS".
std::string countOfDays(int count) {
    return fmt::format("{} {}", count, dayOrDays(count));
}

} // namespace

// The order matters. The download button is found in the initialiser list because initializeFullUI
// sets its visibility. The download state comes last because it overrides what went before: it
// switches touch off again and hides the download button that initializeFullUI may have shown.
MainMenuLevelButton::MainMenuLevelButton(int levelId, const PlayerProgressManager& player)
    : LevelButton(levelId),
      m_playerProgress(player),
      m_downloadButton(ui::onClick(layout(), "Download_Button", [this] { downloadLevelButton(); })) {
    setName(fmt::format("level{}", levelId));
    setTouchEnabled(true);
    initializeFullUI();
    addDownloadObserver();
    // A download may have begun before this button existed, in which case its start event was
    // missed and the state has to be asked for.
    setupObserverAndProgressUI();
}

void MainMenuLevelButton::initializeFullUI() {
    const LevelUnlockStatus status = unlockStatus();
    const bool isUnlocked = status == LevelUnlockStatus::Unlocked;
    ui::setVisible(layout(), "Lock_Frame", !isUnlocked);
    if (engine::Node* padlock = layout()->child("Lock_Image"))
        padlock->setVisible(!isUnlocked);
    body()->setColor(isUnlocked ? engine::kWhite : kLockedTint);
    // A locked level offers no download, even if its bundle is needed.
    m_downloadButton->setVisible(isUnlocked && LevelConfigHandler::isLevelBundleDownloadNeeded(getLevelId()));
    initializeLockReasonUI(status);
    animateLevelButton(isUnlocked);

    addJackpotCounter();
    keep(engine::listen(kJackpotDataReset, kJackpotListenerPriority, [this] { addJackpotCounter(); }));
}

// Can be called repeatedly: the old counter goes first, so a jackpot reset never leaves two, and a
// level whose jackpot is no longer configured ends up with none.
void MainMenuLevelButton::addJackpotCounter() {
    engine::Node* place = layout()->require("jackpot");
    if (engine::Node* previous = place->childByTag(kJackpotCounterTag))
        previous->removeFromParent();
    if (JackpotSystemHandler::isJackpotConfigured(getLevelId()))
        place->add<JackpotLevelCounter>(getLevelId(), designId())->setTag(kJackpotCounterTag);
}

LevelUnlockStatus MainMenuLevelButton::unlockStatus() const {
    return LevelConfigHandler::getLevelUnlockStatus(getLevelId(), m_playerProgress.getStars());
}

// Shows on the lock frame either the stars or the days that the level demands. For an unlocked
// level both are hidden. A frame without "Unlock_By" is left alone, and then a level locked by
// days gets no premium badge either.
void MainMenuLevelButton::initializeLockReasonUI(LevelUnlockStatus status) {
    engine::Node* frame = layout()->require("Lock_Frame");
    if (!frame->child("Unlock_By"))
        return;
    ui::setVisible(frame, "Unlock_At_Level", status == LevelUnlockStatus::NeedsStarLevel);
    ui::setVisible(frame, "Unlock_By_Days", isLockedByDays(status));

    const auto showNumber = [frame](std::string_view path, int number) {
        auto* label = frame->require<engine::Label>(path);
        label->setText(std::to_string(number));
        // Fitted after the text is set, since the width to fit depends on the digits. Both kinds
        // of number share the same bounds.
        CommonModuleUtils::autofitString(label, frame->require("Unlock_By_Bounds")->size());
    };
    if (status == LevelUnlockStatus::NeedsStarLevel) {
        showNumber("Unlock_At_Level/txtLevelNo", LevelConfigHandler::getUnlockStarsRequired(getLevelId()));
    } else if (isLockedByDays(status)) {
        // This is the whole number of days demanded, not those still to go; explainDayLock shows
        // both.
        const int days = LevelConfigHandler::getTotalUnlockDaysForLevel(getLevelId());
        showNumber("Unlock_By_Days/txtDayNo", days);
        ui::setText(frame, "Unlock_By_Days/txtDay", dayOrDays(days));
        addPremiumBadge();
    }
}

// The badge is optional: a design without a file for it, or with one that doesn't load, simply
// goes without.
void MainMenuLevelButton::addPremiumBadge() {
    const std::string file = fmt::format("Premium_{}.csb", designId());
    engine::Node* badge = engine::files().exists(file) ? engine::loadLayout(file) : nullptr;
    if (!badge)
        return;
    badge->setAnchor(engine::kCenter);
    layout()->require("Premium")->addChild(badge);
    engine::runTimeline(this, file)->playAll(engine::Playback::Loop);
}

// The test comes before the click sound, so taps during an explanation are silent as well as
// ignored. The status is read again here because it may have changed since the card was painted;
// if the level is no longer locked, only the click is heard.
void MainMenuLevelButton::unlockLevelButtonAnimation() {
    if (m_isExplainingLock)
        return;
    SoundsHandler::playButtonClickSfx();
    const LevelUnlockStatus status = unlockStatus();
    if (status == LevelUnlockStatus::NeedsStarLevel)
        explainStarLock();
    else if (isLockedByDays(status))
        explainDayLock(status);
}

void MainMenuLevelButton::explainStarLock() {
    ui::setText(playExplanation("Unlock_At_Level"), "BitmapFontLabel_3",
                std::to_string(LevelConfigHandler::getUnlockStarsRequired(getLevelId())));
}

// The layout holds two wordings: "type2" for days in a row and "type1" for other day locks. The
// one that doesn't apply is hidden and the other filled in. With 5 days demanded and 1 remaining,
// the texts read "5 DAYS" and "1 DAY".
void MainMenuLevelButton::explainDayLock(LevelUnlockStatus status) {
    const bool inARow = status == LevelUnlockStatus::LockedConsecutiveDays;
    engine::Node* texts = playExplanation("Unlock_By_Days");
    ui::setVisible(texts, inARow ? "type1" : "type2", false);
    engine::Node* wording = texts->require(inARow ? "type2" : "type1");
    ui::setText(wording, "txtDaysToBePlay", countOfDays(LevelConfigHandler::getTotalUnlockDaysForLevel(getLevelId())));
    ui::setText(wording, "txtDaysToGo", countOfDays(LevelConfigHandler::getRemainingUnlockDaysForLevel(getLevelId())));
}

// The name serves twice: with the design id it makes the file name, and alone it is the first step
// of the path to the texts, as in "Unlock_At_Level/Pop_Up/Text".
engine::Node* MainMenuLevelButton::playExplanation(std::string_view name) {
    const std::string file = fmt::format("{}_{}.csb", name, designId());
    engine::Node* explanation = engine::loadLayout(file);
    if (!explanation)
        explanation = engine::create<engine::Node>();
    addChild(explanation, kExplanationZ);

    m_isExplainingLock = true;
    const engine::Ref<engine::Timeline> timeline = engine::runTimeline(explanation, file);
    // Set before playing starts. Until the last frame clears the flag, unlockLevelButtonAnimation
    // turns further taps away.
    timeline->setLastFrameCallback([this] { m_isExplainingLock = false; });
    timeline->playAll();
    return explanation->require(fmt::format("{}/Pop_Up/Text", name));
}

void MainMenuLevelButton::addDownloadObserver() {
    keep(engine::listen(kLevelBundleDownloadStarted, kDefaultPriority, [this](int levelId) {
        if (levelId == getLevelId())
            setupObserverAndProgressUI();
    }));
    keep(engine::listen(kLevelBundleDownloadProgress, kDefaultPriority,
                        [this](const LevelBundleProgress& progress) { onLevelBundleDownloadProgress(progress); }));
    keep(engine::listen(kLevelBundleDownload, kDefaultPriority,
                        [this](const LevelBundleDownload& download) { onLevelBundleDownload(download); }));
    keep(engine::listen(kLevelBundleRetryDownload, kDefaultPriority,
                        [this](int levelId) { onRetryLevelBundleDownload(levelId); }));
}

void MainMenuLevelButton::downloadLevelButton() const {
    LevelConfigHandler::downloadLevelBundle(getLevelId());
}

// Called both at construction and on the start event, so it must bear repetition: with a meter
// already up it does nothing, and no second meter is added.
void MainMenuLevelButton::setupObserverAndProgressUI() {
    const LevelBundleDownloader* download = LevelConfigHandler::getBundleDownload(getLevelId());
    if (!download || m_progressMeter)
        return;
    // Remembered now, for onLevelBundleDownload to decide whether a failure is told to the player.
    m_reportsFailure = !download->isBackgroundUpdate();
    startProgressAnimation();
    m_progressMeter->updateProgressMeter(download->requestsLeft());
}

// Expects no meter to be up, as the pointer to an earlier one would be overwritten;
// setupObserverAndProgressUI checks this.
void MainMenuLevelButton::startProgressAnimation() {
    setTouchEnabled(false);
    m_downloadButton->setVisible(false);
    layout()->setColor(kDownloadingTint);
    m_progressMeter = engine::create<LevelDownloadProgressMeter>(designId());
    addChild(m_progressMeter, kMeterZ);
}

// Needs a meter to be up, which the caller checks. The download button stays hidden; only a
// reported failure brings it back.
void MainMenuLevelButton::stopProgressAnimation() {
    std::exchange(m_progressMeter, nullptr)->removeFromParent();
    layout()->setColor(engine::kWhite);
    setTouchEnabled(true);
}

void MainMenuLevelButton::onLevelBundleDownloadProgress(const LevelBundleProgress& progress) {
    if (progress.levelId == getLevelId() && m_progressMeter)
        m_progressMeter->updateProgressMeter(progress.requestsLeft);
}

void MainMenuLevelButton::onRetryLevelBundleDownload(int levelId) const {
    if (levelId == getLevelId())
        downloadLevelButton();
}

void MainMenuLevelButton::onLevelBundleDownload(const LevelBundleDownload& download) {
    // A button that a rebuild has replaced lives to the frame's end, and must not report the failure again.
    if (download.levelIndex != getLevelId() || !m_progressMeter || !parent())
        return;
    // Touch and colour are restored whatever the outcome, before success or failure is looked at.
    stopProgressAnimation();
    if (download.success || !m_reportsFailure)
        return;
    AnalyticsHandler::postErrorEvent(
        {{"category", "error"}, {"severity", "warning"}, {"message", "Level Download Failure"}});
    engine::dispatch(kOpenDownloadFailurePopup, {getLevelId(), download.failure});
    // Offered again so that the player can start another attempt from the card.
    m_downloadButton->setVisible(true);
}

} // namespace zx
