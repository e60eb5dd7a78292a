/*
 * Runs one spin of the wheel from sliding in to reporting the win. The layer slides in, starts at
 * once or on a tap, and then a timer calls turn() each frame to ramp the speed, click and look for
 * a place to stop. A second timer only asks for slowing down; turn() picks the sector from the
 * angle, so the win is not known beforehand. After the stop the amounts count up in a popup, or in
 * tap mode are collected directly, and closing passes the total to the callback.
 */
#include "features/wheel/WheelSpinLayer.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/IconFlyAnimationEvent.h"
#include "core/common/TextUtils.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/CreateScreen.h"
#include "core/sound/SoundsHandler.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace zx {

using namespace engine;

namespace {

constexpr std::string_view kTurnTimer = "turn";
constexpr std::string_view kCountTimer = "count";

constexpr int kLightCount = 24;

constexpr double kFullDegreesPerSecond = 300;
constexpr float kCrawlSpeed = 0.1f;
// Added or taken once a frame, so the ramp from 0.1 to 1 takes 45 frames, or 0.75 seconds at 60
// frames a second.
constexpr float kSpeedStep = 0.02f;
constexpr int kShortestSpinSeconds = 5;
constexpr int kLongestSpinSeconds = 9;

constexpr double kCountInterval = 0.07;
constexpr int kSectorCountSteps = 40;
constexpr int kStarCountSteps = 30;

// Sectors and lights are both numbered from 1.
Node* numbered(Node* parent, int number) {
    return parent->require(fmt::format("Node_{}", number));
}

} // namespace

const std::vector<std::int64_t> WheelSpinLayer::defaultWinAmounts{
    5'000'000, 100'000, 500'000, 100'000,   1'000'000, 100'000, 250'000, 100'000,
    500'000,   250'000, 100'000, 1'000'000, 250'000,   100'000, 500'000, 250'000};

WheelSpinLayer* WheelSpinLayer::create(std::int64_t stars, Node* buttonImage, BonusGameWheelSpinType type,
                                       WheelSpinCallback onResult, const std::vector<std::int64_t>& amounts,
                                       bool tapMode) {
    // Sectors index the amounts without a further check, so a list of another length must not get
    // past here.
    if (amounts.size() != kSectors) {
        log::error("the wheel needs {} amounts, not {}", kSectors, amounts.size());
        return nullptr;
    }
    return createScreen<WheelSpinLayer>(stars, buttonImage, type, std::move(onResult), amounts, tapMode);
}

WheelSpinLayer::WheelSpinLayer(std::int64_t stars, Node* buttonImage, BonusGameWheelSpinType type,
                               WheelSpinCallback onResult, std::vector<std::int64_t> amounts, bool tapMode)
    : ModalLayer(kLayout, {.sound = "fx-popup"}),
      m_buttonImage(buttonImage),
      m_type(type),
      m_amounts(std::move(amounts)),
      m_onResult(std::move(onResult)),
      m_starBonus(stars * kCoinsPerStar),
      m_isTapMode(tapMode),
      m_wheel(require("SpinNode/Wheel")),
      m_lights(require("SpinNode/LightsNode")),
      m_sectorWinLabel(this, "SpinBonusBg/WinAmount"),
      m_starBonusLabel(this, "StarsBonusBg/WinAmount"),
      m_grandTotalLabel(this, "GrandBg/WinAmount") {
    initState();
    slideIn();
}

void WheelSpinLayer::initState() {
    ui::setText(this, "CollectPop/Title", localized("title"));
    ui::setText(this, "SpinBonusBg/SubTitle", localized("spin_bonus_text"));
    ui::setText(this, "StarsBonusBg/SubTitle", localized("level_bonus_text"));
    ui::setText(this, "GrandBg/SubTitle", localized("grand_total_text"));
    ui::setText(this, "TxtCollect", localized("collect_text"));
    ui::setText(this, "tapToSpinText", localized("tap_to_spin"));
    setWheelTexts();
    onSilentButton("BtnCollect", [this] { processCollectButton(); });
    onBackKey([this] { processCollectButton(); });

    // Steps are of a fixed length, so from any one angle the five spin times could reach only five of the sectors.
    m_wheel->setRotation(randomReal(0, 360));
}

// All the amounts share the size of the longest.
void WheelSpinLayer::setWheelTexts() {
    const Size bounds = m_wheel->require("textBounds")->size();
    std::vector<Label*> labels;
    double scale = 1;
    for (int sector = 0; sector < kSectors; ++sector) {
        Label* label = labels.emplace_back(numbered(m_wheel, sector + 1)->require<Label>("text"));
        label->setText(TextUtils::formatWithCommas(m_amounts[sector]));
        CommonModuleUtils::autofitString(label, bounds);
        // Starts from 1 and only falls, so the shared scale fits the longest amount and never
        // enlarges the short ones.
        scale = std::min(scale, label->scaleX());
    }
    for (Label* label : labels)
        label->setScale(scale);
}

void WheelSpinLayer::onExit() {
    textures().purgeUnused();
}

void WheelSpinLayer::slideIn() {
    const auto goOn = [this] { m_isTapMode ? awaitTap() : startWheelSoon(); };
    require("SpinNode")
        ->runAction(act::sequence({act::moveTo(0.7, {width() / 2, height() / 3}, Easing::BackOut), act::call(goOn)}));
}

void WheelSpinLayer::awaitTap() {
    ui::setVisible(this, "tapToSpinPanel", true);
    timeline()->play("TapToSpin", Playback::Loop);
    onButton("tapToSpinPanel/bg", [this] {
        timeline()->pause();
        ui::setVisible(this, "tapToSpinPanel", false);
        startWheelSoon();
    });
}

void WheelSpinLayer::startWheelSoon() {
    timers().once("start", 0.3, [this] { startWheel(); });
}

void WheelSpinLayer::startWheel() {
    m_speed = kCrawlSpeed;
    // Counted from the random starting angle, so that the first click waits for a sector's worth
    // of turning.
    m_lastClickAngle = static_cast<int>(m_wheel->rotation());
    // Kept in a member because rampSpeed() changes its factor while it runs and restOn() has to
    // stop this very action.
    m_rotation = act::speed(m_speed, act::forever(act::rotateBy(1, kFullDegreesPerSecond)));
    m_wheel->runAction(m_rotation);
    timers().everyFrame(kTurnTimer, [this](double) { turn(); });
    // The time until slowing begins, not until the stop: the wheel still has to ramp down and then
    // crawl to the middle of a sector.
    timers().after(randomInt(kShortestSpinSeconds, kLongestSpinSeconds), [this] { stopWheel(); });
    startLights();
}

// Each lags behind its neighbour, so that a wave runs round the rim.
void WheelSpinLayer::startLights() {
    for (int number = 1; number <= kLightCount; ++number) {
        const ActionRef wave = act::sequence({act::fadeTo(0.5, 75), act::delay(0.1), act::fadeTo(0.6, 255)});
        Node* light = numbered(m_lights, number)->require("light");
        // The 24 delays of 0.05 seconds add up to 1.2, the length of one wave (0.5 + 0.1 + 0.6),
        // so the last light is in step with the first and the wave closes round the rim.
        light->runAction(act::sequence({act::delay(number * 0.05), act::forever(wave)}));
    }
}

void WheelSpinLayer::turn() {
    rampSpeed();
    clickAtPeg();
    const int degrees = static_cast<int>(m_wheel->rotation()) % 360;
    // Stops only at the middle of a 22-degree sector, where the remainder is 11. The wheel turns
    // forward, so the sectors pass in falling order: 11 degrees gives index 15, 33 gives 14 and
    // 341 gives 0. The last 8 degrees, 352 to 359, leave remainders of 0 to 7 and so can never
    // give an index below 0. The crawl matters here: at 30 degrees a second and 60 frames a second
    // the wheel moves half a degree a frame, while at full speed it would jump 5 and could pass
    // over the 11.
    if (m_isStopArmed && degrees % sectorCount == sectorCount / 2)
        restOn(kSectors - 1 - degrees / sectorCount);
}

void WheelSpinLayer::rampSpeed() {
    if (m_isDecelerating) {
        // Armed once another step would take the speed below the crawl. It then stays armed, since
        // the crawl speed less a step is below the crawl as well.
        m_isStopArmed = m_speed - kSpeedStep < kCrawlSpeed;
        m_speed = m_isStopArmed ? kCrawlSpeed : m_speed - kSpeedStep;
    } else if (m_speed < 1) {
        m_speed += kSpeedStep;
    }
    m_rotation->setFactor(m_speed);
}

void WheelSpinLayer::clickAtPeg() {
    // Compares the full angle, not its remainder by 360, so it relies on the rotation growing past
    // 360 without starting again from 0.
    if (m_wheel->rotation() <= m_lastClickAngle + sectorCount)
        return;
    m_lastClickAngle = static_cast<int>(m_wheel->rotation());
    SoundsHandler::playSfx("wheel-click");
    timeline()->play("Click");
}

void WheelSpinLayer::restOn(int sector) {
    // Ends the calls to turn() first. The angle no longer changes, so a later frame would find the
    // same middle and stop the wheel again.
    timers().cancel(kTurnTimer);
    m_wheel->stopAction(m_rotation);
    m_sectorWin = m_amounts[sector];
    for (int number = 1; number <= kLightCount; ++number) {
        Node* light = numbered(m_lights, number)->require("light");
        light->stopAllActions();
        // The fade may have been cut off at any opacity down to 75, so each light is set back to
        // full.
        light->setOpacity(255);
    }
    // The nodes are numbered from 1 and the index from 0, hence the added 1. The highlight takes
    // the angle of the winning sector's node.
    m_wheel->require("highlight")->setRotation(numbered(m_wheel, sector + 1)->rotation());
    SoundsHandler::playSfx("NumbersWin_Sound");
    playSection("Stopped", [this] { updateScores(); });
}

void WheelSpinLayer::updateScores() {
    // Set only after the stopping animation. Until then the collect button and the back key do
    // nothing.
    m_isCollectReady = true;
    if (m_isTapMode)
        processCollectButton();
    else
        showCollectPopup();
}

void WheelSpinLayer::showCollectPopup() {
    Node* popup = require("CollectPop");
    popup->setScale(0);
    popup->setVisible(true);
    popup->runAction(act::sequence({act::scaleTo(0.2, 1.1), act::scaleTo(0.25, 1.0)}));
    timers().every(kCountTimer, kCountInterval, [this](double) { countUp(); });
}

void WheelSpinLayer::countUp() {
    const auto advance = [](std::int64_t& shown, std::int64_t step, std::int64_t target, ui::FittedLabel& label) {
        // A step of at least 1 keeps amounts below the step count moving, and the cap keeps the
        // last step from passing the target.
        shown = std::min(shown + std::max<std::int64_t>(step, 1), target);
        label.setText(TextUtils::formatWithCommas(shown));
    };
    // The step is a share of the grand total, not of the sector's win. With a win of 1,000,000 and
    // a star bonus of 500,000 it is 37,500, so the win is done in 27 ticks. The star step is
    // 16,666, which leaves 20 over after 30 ticks and needs a 31st.
    advance(m_shownSectorWin, grandTotal() / kSectorCountSteps, m_sectorWin, m_sectorWinLabel);
    advance(m_shownStarBonus, m_starBonus / kStarCountSteps, m_starBonus, m_starBonusLabel);
    SoundsHandler::playSfx("fx-star-update");

    const std::int64_t shownTotal = m_shownSectorWin + m_shownStarBonus;
    m_grandTotalLabel.setText(TextUtils::formatWithCommas(shownTotal));
    if (shownTotal == grandTotal())
        timers().cancel(kCountTimer);
}

void WheelSpinLayer::processCollectButton() {
    if (!m_isCollectReady)
        return;
    // The button image is held weakly, so this also turns false if the image has gone since the
    // wheel opened. Its position is read only when it is still there.
    if (isActivatedByButton()) {
        IconFlyAnimationEvent flight(Currency::Coins, m_buttonImage->worldPosition());
        flight.duration = 1.5;
        flight.spreadOverParent = true;
        flight.dispatch();
    } else {
        dispatch(kCoinsFountainAnimation);
    }
    closeNow([this] {
        if (!m_onResult)
            return;
        SoundsHandler::playButtonClickSfx();
        // Uses the real win and not the amounts shown, so collecting in the middle of the count
        // still reports the full total.
        m_onResult(grandTotal(), m_type);
    });
}

} // namespace zx
