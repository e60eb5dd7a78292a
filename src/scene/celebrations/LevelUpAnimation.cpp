/*
 * Runs the level-up screen as a chain of timeline sections, with m_stage deciding what a press may
 * do. The constructor fills the layout, takes out what the model doesn't offer and, with autoPlay,
 * starts the first section. Each section then leads to the next until awaitPlayer opens the screen
 * to input. Collecting or sharing ends in leaveRewards, which either closes the screen or goes on
 * to the unlocked game, whose own presses close it. Once left, an idle stage is never entered
 * again, so a reward is collected at most once.
 */
#include "scene/celebrations/LevelUpAnimation.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/IconFlyAnimationEvent.h"
#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "services/widgets/LevelButton.h"

namespace zx {

using namespace engine;

namespace {

// Half speed: a section drawn to last 1 second takes 2.
constexpr double kTimelineSpeed = 0.5;
// The coins' head start, before the screen moves on.
constexpr double kCollectSeconds = 0.8;

} // namespace

// autoPlay is also passed on as the sound flag, so a screen that doesn't start by itself is
// silent. With neither a bonus nor a new maximum bet there is nothing to collect, and the screen
// begins in ShareIdle.
LevelUpAnimation::LevelUpAnimation(const LevelUpAnimationModel& model)
    : AnimationLayer(kLayout, {.appear = "", .idle = ""}, model.autoPlay),
      m_model(model),
      m_offer({layout(), model.offerTimeLeft, model.onOfferClicked, model.offerActivationType, model.offerMultiplier,
               model.levelUpBonusCredits}),
      m_stage(hasBonus() || hasMaxBet() ? Stage::CollectIdle : Stage::ShareIdle) {
    for (const char* label : {"txtLevelNumber", "txtLevelNumberStroke"})
        ui::setText(this, label, std::to_string(model.starLevel));
    initRewards();
    initButtons();
    initUnlockedLevel();

    // Input stays off until awaitPlayer, so the opening sections cannot be cut short by a press.
    setInteractive(false);
    timeline()->setSpeed(kTimelineSpeed);
    // Without autoPlay the screen simply rests on this first frame.
    timeline()->pauseAt(0);
    if (model.autoPlay) {
        playSfx("Level_Up_Start_Sound");
        playSection("appear", [this] { playIdleAnimation(); });
    }
}

LevelUpAnimation::~LevelUpAnimation() {
    AnalyticsHandler::postCrashlyticsCustomLog("Level up animation Destructor Called");
}

void LevelUpAnimation::initRewards() {
    ui::setText(this, "txtBonusCreditsValue", TextUtils::formatWithCommas(m_model.levelUpBonusCredits),
                "bonusCreditsBounds");
    ui::setText(this, "txtMaxBetValue", TextUtils::formatWithCommas(m_model.newMaxBet), "maxBetBounds");
    ui::setText(this, "txtMaxBet", localized("TEXT_LEVELUP_MAX_BET"));

    // A reward that is alone takes the middle of the plate.
    const double middle = require("message_bg")->y();
    if (!hasMaxBet()) {
        remove({"txtMaxBet", "txtMaxBetValue"});
        require("pnlBonusCredits")->setY(middle);
    }
    if (!hasBonus()) {
        remove({"coinsIcon", "txtBonusCreditsValue"});
        require("pnlMaxBet")->setY(middle);
    }
    // ShareIdle at this point means that both rewards are missing, so the plate would be empty.
    // Its height was read above, before it goes.
    if (m_stage == Stage::ShareIdle)
        remove({"message_bg"});
}

void LevelUpAnimation::initButtons() {
    onSilentButton("blanket", [this] { blanketPressed(); });
    onBackKey([this] { blanketPressed(); });
    ui::setText(this, "txtTapMessage", localized("TEXT_LEVELUP_TAP_MSG"));
    ui::setVisible(this, "pnlTapMessageContainer", false);

    ui::setText(this, "txtBtnCollect", localized("TEXT_LEVELUP_COLLECT_BUTTON"));
    onButton("btnCollect", [this] { collectButtonPressed(); });
    // A new maximum bet without a bonus has no button of its own and is collected by pressing the
    // blanket or the back key.
    if (!hasBonus())
        remove({"btnCollect"});

    ui::setText(this, "txtBtnShare", localized("TEXT_LEVELUP_SHARE_BUTTON"));
    onButton("btnShare", [this] { shareButtonPressed(); });
    if (m_stage != Stage::ShareIdle)
        remove({"btnShare"});
}

void LevelUpAnimation::initUnlockedLevel() {
    ui::setText(this, "txtLevelUnlocked", localized("TEXT_LEVELUP_GAME_UNLOCKED"));
    ui::setText(this, "txtBtnPlay", localized("TEXT_LEVELUP_PLAY_BUTTON"));
    onButton("btnPlay", [this] { playButtonPressed(); });

    LevelButton* button = m_model.unlockedLevelButton;
    // The unlocked level can be shown without being playable; the play button needs both.
    if (!button || !m_model.canPlayUnlockedLevel)
        remove({"btnPlay"});
    if (!button)
        return;
    Node* slot = require("btnNewGame");
    // Fits the button's main content to the slot's height: a slot of 200 and content of 400 give
    // 0.5. If the button is 420 high and its body is at 180, its y becomes 0.5 * (210 - 180) = 15.
    // A body at exactly half height gives 0.
    const double scale = slot->height() / button->getMainContentSize().height;
    button->setScale(scale);
    button->setPosition({slot->width() / 2, scale * (button->height() / 2 - button->getBodyPostion().y)});
    slot->addChild(button);
}

void LevelUpAnimation::remove(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        require(name)->removeFromParent();
}

// Only a multiplied offer plays the "idle" section first, and the bonus is multiplied when that
// ends. With no reward there is no amount to animate, so the wait for the player starts at once.
void LevelUpAnimation::playIdleAnimation() {
    if (m_offer.isMultiplied())
        playSection("idle", [this] { multiplyLevelUpBonusAmount(); });
    else if (m_stage == Stage::ShareIdle)
        awaitPlayer();
    else
        playMultiplyAmountAnimation();
}

void LevelUpAnimation::multiplyLevelUpBonusAmount() {
    // The exchange marks the bonus as multiplied while testing it, so a second call does nothing.
    // The stage is tested first, and a call that comes too late leaves the mark unset.
    if (m_stage >= Stage::Collecting || std::exchange(m_wasMultiplied, true))
        return;
    m_offer.multiplyLevelUpBonusAmount();
    playMultiplyAmountAnimation();
}

void LevelUpAnimation::playMultiplyAmountAnimation() {
    playSection("multiplyAmount", [this] { awaitPlayer(); });
    m_offer.playMultiplyAmountAnimation();
}

void LevelUpAnimation::awaitPlayer() {
    setInteractive(true);
    ui::setVisible(this, "pnlTapMessageContainer", true);
    timeline()->play("IdleWithCollectButton", Playback::Loop);
}

// In Collecting and Leaving no branch matches and the press is ignored.
void LevelUpAnimation::blanketPressed() {
    if (m_stage == Stage::ShareIdle)
        leaveRewards();
    else if (m_stage == Stage::CollectIdle)
        performCollect();
    else if (m_stage == Stage::GameUnlocked)
        leaveGameUnlocked(m_model.onSequenceComplete);
}

void LevelUpAnimation::collectButtonPressed() {
    if (m_stage == Stage::CollectIdle)
        performCollect();
}

void LevelUpAnimation::shareButtonPressed() {
    if (m_stage != Stage::ShareIdle)
        return;
    invokeCopy(m_model.onShare);
    leaveRewards();
}

void LevelUpAnimation::playButtonPressed() {
    if (m_stage != Stage::GameUnlocked)
        return;
    // The empty callback keeps onSequenceComplete from being called on this path;
    // onPlayUnlockedLevel is called in its place.
    leaveGameUnlocked({});
    invokeCopy(m_model.onPlayUnlockedLevel);
}

void LevelUpAnimation::performCollect() {
    // Set before anything else, so that further presses during the wait for the coins find no
    // matching stage.
    m_stage = Stage::Collecting;
    m_offer.disableTouch();
    invokeCopy(m_model.onCollect);
    // With no bonus there are no coins to wait for, and "btnCollect" was already removed in
    // initButtons, so requiring it below would find nothing.
    if (!hasBonus())
        return leaveRewards();
    require<Widget>("btnCollect")->setEnabled(false);
    IconFlyAnimationEvent(Currency::Coins, require("coinsIcon")->worldPosition()).dispatch();
    timers().after(kCollectSeconds, [this] { leaveRewards(); });
}

void LevelUpAnimation::leaveRewards() {
    m_offer.hideSpecialOfferTimer();
    m_offer.disableTouch();
    // The sequence isn't complete yet when a game was unlocked; onSequenceComplete then waits
    // until the player dismisses that part.
    if (m_model.unlockedLevelButton)
        return playGameUnlockedAnimation();
    m_stage = Stage::Leaving;
    playSfx("Level_Up_Finish_Sound");
    close(m_model.onSequenceComplete);
}

void LevelUpAnimation::playGameUnlockedAnimation() {
    // The stage changes before the section plays and input is still on, so the player can leave
    // while the unlocked game is appearing.
    m_stage = Stage::GameUnlocked;
    playSfx("Level_Unlocked_Start_Sound");
    playSection("game_unlocked_appear", [this] { timeline()->play("game_unlocked_idle", Playback::Loop); });
}

void LevelUpAnimation::leaveGameUnlocked(Callback onGone) {
    // Changed first, so that a second press during the closing section cannot start another close.
    m_stage = Stage::Leaving;
    playSfx("Level_Unlocked_Finish_Sound");
    closeWith("game_unlocked_disappear", std::move(onGone));
}

} // namespace zx
