#include "scene/commands/LevelUpCommand.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonLoadingLayer.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/ViewManager.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/NormalPopup.h"
#include "lobby/catalogue/LevelConfigHandler.h"
#include "lobby/menu/LevelButton.h"
#include "scene/LevelServices.h"
#include "scene/celebrations/AnimationsContainer.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

using namespace engine;

namespace {

// The one star level that analytics hears of.
constexpr int kMilestoneStars = 5;

bool isUnlocked(int level, int stars) {
    return LevelConfigHandler::getLevelUnlockStatus(level, stars) == LevelUnlockStatus::Unlocked;
}

} // namespace

LevelUpCommand::LevelUpCommand(LevelServices& level, int starsBefore, std::function<void()> onCreditsUpdated,
                               std::function<void(int)> onLevelChosen)
    : m_level(level), m_starsBefore(starsBefore), m_onLevelChosen(std::move(onLevelChosen)) {
    m_model.onCollect = std::move(onCreditsUpdated);
}

LevelUpCommand::~LevelUpCommand() {
    AnalyticsHandler::postCrashlyticsCustomLog("LevelUpCommand Destructor Called");
}

void LevelUpCommand::virtualStart() {
    m_model.starLevel = m_level.player.getStars();
    m_model.levelUpBonusCredits = m_level.player.getLevelUpBonusCredits();
    m_model.newMaxBet = m_level.player.getLevelUpMaxBet();
    m_model.onSequenceComplete = whileAlive(this, [this] { onLevelUpSequenceComplete(); });
    if (m_model.starLevel == kMilestoneStars)
        AnalyticsHandler::postBusinessEvent({{"event_name", "level_achieved"}, {"level", kMilestoneStars}}, true);

    // The first machine is no news.
    if (const int level = findUnlockedLevel(); level > 0) {
        const GameModeManager& modes = m_level.gameModes;
        m_model.unlockedLevelButton = LevelButton::create(level);
        m_model.canPlayUnlockedLevel =
            modes.getCurrentGameMode()->getName() == GameMode::m_defaultGameModeName && !modes.hasPendingTransition();
        m_model.onPlayUnlockedLevel = whileAlive(this, [this, level] { openUnlockedLevel(level); });
    }

    if (!ViewManager::showPopup(AnimationsContainer::getLevelUpAnimation(m_model))) {
        invokeCopy(m_model.onCollect);
        onLevelUpSequenceComplete();
    }
}

int LevelUpCommand::findUnlockedLevel() const {
    for (int level = LevelConfigHandler::getTotalLevelCount() - 1; level >= 0; --level)
        if (!isUnlocked(level, m_starsBefore) && isUnlocked(level, m_model.starLevel))
            return level;
    return kNoLevel;
}

void LevelUpCommand::openUnlockedLevel(int level) {
    LevelConfigHandler::openAndStartLevel(
        level, m_model.starLevel, {}, [this](int, bool workNeeded) { onLevelOpenStartCallback(workNeeded); },
        whileAlive(this, [this](int opened, bool ready, bool) { onLevelOpenDone(opened, ready); }));
}

void LevelUpCommand::onLevelOpenStartCallback(bool workNeeded) {
    if (workNeeded)
        showLoader();
}

void LevelUpCommand::onLevelOpenDone(int level, bool ready) {
    if (ready)
        m_onLevelChosen(level);
    else
        ViewManager::showPopup(NormalPopup::createSingleButtonPopup(
            localized("Download_fail_title"), localized("Download_fail_desc"), localized("Ok_button"), true));
    hideLoader();
    onLevelUpSequenceComplete();
}

void LevelUpCommand::showLoader() {
    if (m_loadingLayer)
        return;
    m_loadingLayer = CommonModuleUtils::getLoadingLayer();
    ViewManager::showPopup(m_loadingLayer.get());
}

void LevelUpCommand::hideLoader() {
    if (Node* layer = std::exchange(m_loadingLayer, nullptr).get())
        layer->removeFromParent();
}

void LevelUpCommand::onLevelUpSequenceComplete() {
    m_level.player.clearLevelUpRewards();
    dispatch(kBetChanged);
    complete();
}

} // namespace zx
