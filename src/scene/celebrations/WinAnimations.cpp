/*
 * Counts a win up on screen, in as many tiers as there are targets. A timer drives count, which
 * raises m_shown towards the target of tier m_tier and moves to the next tier when that is
 * reached; a tap jumps to the same point. The last target, or a tap in the last tier, leads to
 * endAnimation and its closing section, after which animationEndCallback closes the layer. The
 * five-of-a-kind celebration shares only the base layer.
 */
#include "scene/celebrations/WinAnimations.h"

#include "core/common/TextUtils.h"
#include "engine/actions/Actions.h"
#include "engine/graph/ParticleSystem.h"

#include <algorithm>
#include <array>

namespace zx {

using namespace engine;

namespace {

constexpr std::string_view kCountTimer = "count";
constexpr double kCountInterval = 0.09;

struct Tier {
    // When its count ends, in seconds from the start of the celebration.
    double endTime;
    std::string_view appear;
    std::string_view idle;
    std::string_view startSound;
    std::string_view counterSound;
    // Plays on through the higher tiers.
    std::string_view ambience;
};

// End times run from the start of the celebration, so the tiers last 5, 10 and 20 seconds. m_tier
// indexes this table and m_targets alike, which limits a celebration to three targets.
constexpr std::array<Tier, 3> kTiers{{
    {5, "appear", "idle", "Big_Win_Start_Sound", "Big_Win_ZunoVexa_Win_Counter_Sound", "AllWin_CrowdAndChimes_Sound"},
    {15, "megaAppear", "megaIdle", "Mega_Win_Start_Sound", "Mega_Win_Counter_Sound",
     "ZunoVexa_Win_BackgroundFireworks_Soundwav"},
    {35, "topAppear", "topIdle", "ZunoVexa_Win_Start_Sound", "Big_Win_ZunoVexa_Win_Counter_Sound",
     "ZunoVexa_Win_gem_Sound"},
}};

struct Firework {
    std::string_view file;
    Vec2 screenShare;
    double delay;
};

constexpr std::array<Firework, 3> kFireworks{{
    {"zuno_vexa_win_fireworks_left.plist", {0.3, 0.8}, 0.2},
    {"zuno_vexa_win_fireworks_left.plist", {0.8, 0.8}, 0.4},
    {"zuno_vexa_win_fireworks_right.plist", {0.9, 0.7}, 1.0},
}};
// Seconds between a burst and the next round, in which the firework's own delay runs again: one
// with a delay of 0.2 goes off at 0.2, 2.4 and 4.6 seconds.
constexpr double kFireworkPause = 2;

} // namespace

BigWinAnimation::BigWinAnimation(std::string_view layoutFile, std::vector<std::int64_t> targets, Callback onFinished,
                                 bool sound)
    : AnimationLayer(layoutFile, {.answersWhileAppearing = true}, sound),
      m_targets(std::move(targets)),
      m_onFinished(std::move(onFinished)),
      m_counter(this, "Panel_1/counter") {
    // There must be at least one target, because showAmount reads the last.
    showAmount(0);
    timeline()->setFrameEventCallback([this](const std::string& event) { onFrameEvent(event); });
    timers().every(kCountTimer, kCountInterval, [this](double seconds) { count(seconds); });

    // On the layout, which hears of a touch before the layer's own blocker does.
    keep(listenToTouches(layout(), {.began = [this](const Touch&) {
                             onTouched();
                             return true;
                         }}));
}

void BigWinAnimation::onEnter() {
    AnimationLayer::onEnter();
    startTierSounds();
    playSfx("All_Win_Coins_Fall_Sound", true);
}

void BigWinAnimation::onTouched() {
    if (!m_isCounting)
        return animationEndCallback();
    if (isInLastTier())
        return endAnimation();
    // Moving the clock to the tier's end gives the next tier its full time: a tap after 2 seconds
    // sets 5, which leaves 10 until the second tier ends at 15.
    m_elapsed = kTiers[m_tier].endTime;
    showAmount(m_targets[m_tier]);
    startNextTier();
}

void BigWinAnimation::onFrameEvent(const std::string& event) {
    if (event == "closing_animation")
        playSfx("All_Wins_Disapear_Sound");
    else if (event == "last_frame")
        animationEndCallback();
}

// What is left of the tier's amount is shared evenly among the steps that are left of its time.
void BigWinAnimation::count(double seconds) {
    const std::int64_t remaining = std::max<std::int64_t>(0, m_targets[m_tier] - m_shown);
    // With 10000 to go and 5 seconds left, a step of 0.09 gives 55 steps and adds 181. The
    // division rounds down, but a last step is divided by 1 and adds all that is left, so the
    // target is met exactly. The lower bound of 1 also covers a tick past the end time.
    const int steps = std::max(1, static_cast<int>((kTiers[m_tier].endTime - m_elapsed) / seconds));
    m_elapsed += seconds;
    showAmount(m_shown + remaining / steps);

    // A loop, because the next target may be equal or lower and so already reached.
    while (!isInLastTier() && m_shown >= m_targets[m_tier])
        startNextTier();
    if (m_shown >= m_targets.back())
        endAnimation();
}

void BigWinAnimation::showAmount(std::int64_t amount) {
    m_shown = amount;
    // The text stays within the win even where an earlier target is higher.
    m_counter.setText(TextUtils::formatWithCommas(std::min(amount, m_targets.back())));
}

void BigWinAnimation::startNextTier() {
    const Tier& tier = kTiers[++m_tier];
    startTierSounds();
    // The callback runs after this call has returned, but tier refers into kTiers, which lasts as
    // long as the program.
    playSection(tier.appear, [this, &tier] { timeline()->play(tier.idle, Playback::Loop); });
    playZunoVexaWinParticles();
}

void BigWinAnimation::startTierSounds() {
    const Tier& tier = kTiers[m_tier];
    SoundsHandler::stopSfx(m_startSound);
    SoundsHandler::stopSfx(m_counterSound);
    m_startSound = playSfx(tier.startSound);
    m_counterSound = playSfx(tier.counterSound, true);
    playSfx(tier.ambience, true);
}

// Each call adds a set to those that are going off already.
void BigWinAnimation::playZunoVexaWinParticles() {
    for (const Firework& firework : kFireworks)
        addParticleEffectAction(firework.file, firework.screenShare, firework.delay);
}

void BigWinAnimation::addParticleEffectAction(std::string_view file, Vec2 screenShare, double delay) {
    const auto burst = [this, file, screenShare] {
        playSfx("ZunoVexa_Win_SingleFirework_Sound");
        playParticleEffect(file, screenShare);
    };
    runAction(act::forever(act::sequence({act::after(delay, burst), act::delay(kFireworkPause)})));
}

// Behind the title and the counter, which must stay readable.
void BigWinAnimation::playParticleEffect(std::string_view file, Vec2 screenShare) {
    Node* sky = require("bg");
    auto* particles = sky->add<ParticleSystem>(file);
    particles->setPosition(sky->toLocal({width() * screenShare.x, height() * screenShare.y}));
    particles->setRemoveWhenDone(true);
}

void BigWinAnimation::endAnimation() {
    m_isCounting = false;
    timers().cancel(kCountTimer);
    // Ends the fireworks, which would otherwise repeat forever.
    stopAllActions();
    showAmount(m_targets.back());

    // The effects are stopped before the finish sounds start, or those would be cut off too. A
    // silent celebration leaves other sounds running.
    if (hasSound())
        SoundsHandler::stopAllSfxs();
    playSfx("Big_win_Mega_Win_Finish_Sound");
    if (m_targets.size() == kTiers.size()) {
        playParticleEffect("zuno_vexa_win_fireworks_up.plist", {0.5, 0});
        playSfx("ZunoVexa_Win_FireBlast_Sound");
    }
    timeline()->play("closing");
}

void BigWinAnimation::animationEndCallback() {
    SoundsHandler::stopSfx(m_startSound);
    closeNow(m_onFinished);
}

FiveOfAKindAnimation::FiveOfAKindAnimation(Callback onFinished, bool sound)
    : AnimationLayer(kLayout, {.sound = sound ? "5_of_a_Kind_Sound" : ""}, sound) {
    closeWith("play", std::move(onFinished));
}

} // namespace zx
