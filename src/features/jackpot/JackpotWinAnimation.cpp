/*
 * Plays the celebration as a chain of timeline sections, in which the end of one starts the next.
 * The constructor starts the music, the count-up and the first section together. Coins fall from
 * the light projection until the ending, which sets off the fireworks. The last section and a tap
 * both lead to jackpotAnimationFinished, which stops the sounds, calls back and removes the layer.
 */
#include "features/jackpot/JackpotWinAnimation.h"

#include "core/common/Ui.h"
#include "core/sound/SoundsHandler.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Layout.h"
#include "engine/base/Clock.h"
#include "engine/graph/ParticleSystem.h"
#include "services/widgets/NumberAnimator.h"

namespace zx {

using namespace engine;

namespace {

constexpr std::string_view kLayoutFile = "JackpotWin.csb";
constexpr std::string_view kCoinFile = "coinAnimation.csb";
constexpr std::string_view kCoinTimer = "createFallingCoin";
constexpr double kCountSeconds = 16;
constexpr int kLightLoops = 5;
constexpr double kCoinInterval = 0.05;
constexpr double kCoinFallSeconds = 1.5;

struct Firework {
    double delay;
    // As a share of the screen.
    Vec2 place;
};
// The delays count from the start of the ending. Heights are measured from the bottom, so 0.8 is
// near the top.
constexpr Firework kFireworks[] = {{0.2, {0.3, 0.8}}, {0.6, {0.8, 0.8}}, {1.1, {0.9, 0.7}},
                                   {1.6, {0.2, 0.8}}, {2.1, {0.3, 0.2}}, {2.6, {0.9, 0.4}}};

} // namespace

JackpotWinAnimation* JackpotWinAnimation::create(std::int64_t amount, std::function<void()> onFinished) {
    return engine::create<JackpotWinAnimation>(amount, std::move(onFinished));
}

// Members are initialised in the order of their declaration, so m_layout is ready when runTimeline
// takes it.
JackpotWinAnimation::JackpotWinAnimation(std::int64_t amount, std::function<void()> onFinished)
    : m_layout(ui::addScreenLayout(this, kLayoutFile)),
      m_timeline(runTimeline(m_layout, kLayoutFile)),
      m_onFinished(std::move(onFinished)),
      m_musicId(SoundsHandler::playSfx("JackPot_Win_Music")) {
    setName("JackpotWin");
    keep(listenToTouches(this, {.began = [this](const Touch&) { return onTouchBegan(); }}));
    startCounter(amount);
    m_timeline->playThen("jackpot_start_mid", [this] { startCoinsAroundJackpotAnimation(); });
}

void JackpotWinAnimation::startCounter(std::int64_t amount) {
    Node* popup = m_layout->require("centerContainer/popupContainer");
    auto* label = popup->require<Label>("bitmap_font_label");
    label->setText("0");
    add<NumberAnimator>()->animateLabelToNumber(label, popup->require("counter_bg")->size(), amount, kCountSeconds,
                                                false, 0, "JackpotWinAnimation");
}

bool JackpotWinAnimation::onTouchBegan() {
    // Finishing removes this layer, so it is left to a timer without delay instead of being done
    // inside the layer's own touch callback.
    timers().once("skip", 0, [this] { jackpotAnimationFinished(); });
    return true;
}

void JackpotWinAnimation::startCoinsAroundJackpotAnimation() {
    m_timeline->playThen("jackpot_mid_end", [this] { startLightProjection(); });
}

void JackpotWinAnimation::startLightProjection() {
    playCoinsFallingAnimation();
    m_timeline->playThen("jackpot_projectionLight_start", [this] { startLightLoop(); });
}

void JackpotWinAnimation::startLightLoop() {
    // The old count is compared, so the values 0 to 4 play the loop five times and the sixth call
    // moves on.
    if (m_loopCount++ < kLightLoops)
        m_timeline->playThen("jackpot_loop", [this] { startLightLoop(); });
    else
        m_timeline->playThen("jackpot_counter_increase", [this] { startEndingAnimation(); });
}

void JackpotWinAnimation::startEndingAnimation() {
    playJackpotWinParticles();
    // Only new coins stop here; those already falling finish their own actions.
    timers().cancel(kCoinTimer);
    m_timeline->playThen("jackpot_end", [this] { jackpotAnimationFinished(); });
}

void JackpotWinAnimation::jackpotAnimationFinished() {
    // After a tap before the coins have started, this id is still kNoSound.
    SoundsHandler::stopSfx(m_coinsSoundId);
    SoundsHandler::stopSfx(m_musicId);
    // The callback runs while the layer is still in the tree. Removal comes last because it may
    // destroy this object, and no member may be used after it.
    invokeOnce(m_onFinished);
    removeFromParent();
}

void JackpotWinAnimation::playCoinsFallingAnimation() {
    m_coinsSoundId = SoundsHandler::playSfx("JackPot_CoinsFall_Sound");
    // At 20 coins a second and 1.5 seconds for each fall, about 30 are in the air at once.
    timers().every(kCoinTimer, kCoinInterval, [this](double) { createFallingCoin(); });
}

void JackpotWinAnimation::createFallingCoin() {
    Node* coin = loadLayout(kCoinFile);
    // Without the layout the timer stops, or it would try the load again 20 times a second.
    if (!coin)
        return timers().cancel(kCoinTimer);
    Node* sprite = coin->require("Sprite_9");
    const double x = randomReal(sprite->width() / 2, width());
    // The start varies within two sprite heights of the top edge, so the coins don't come down in
    // rows.
    sprite->setPosition({x, randomReal(height() - 2 * sprite->height(), height())});
    sprite->setScale(randomReal(0.5, 1));
    // The x stays the same, so the coin drops straight down until it is hidden below the bottom
    // edge. The sprite moves, but the whole loaded coin is removed with it.
    sprite->runAction(act::sequence(
        {act::moveTo(kCoinFallSeconds, {x, -sprite->height() / 2}), act::call([coin] { coin->removeFromParent(); })}));
    runTimeline(coin, kCoinFile)->play("flipping", Playback::Loop);
    // Inside the screen, which fills this layer, so that the sign and the count stay in front of the coins.
    m_layout->addChild(coin);
}

void JackpotWinAnimation::playJackpotWinParticles() {
    for (const Firework& firework : kFireworks) {
        const Vec2 position{width() * firework.place.x, height() * firework.place.y};
        // The position is captured by value, since the timer fires after the loop has ended.
        timers().after(firework.delay, [this, position] { playParticleEffect(position); });
    }
}

void JackpotWinAnimation::playParticleEffect(Vec2 position) {
    add<ParticleSystem>("zuno_vexa_win_fireworks_left.plist")->setPosition(position);
}

} // namespace zx
