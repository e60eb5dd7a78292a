/*
 * Turns touches on the spin button into a single spin or, when held long enough, into auto spin. A
 * touch starts beginHold, whose timers lead to activateAutoSpin. Lifting the finger runs endHold
 * and the release callback, then dispatches the spin event. Two buttons share the place, and
 * m_isAutoSpinOn decides which is visible and enabled.
 */
#include "scene/hud/SpinButton.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/Ui.h"
#include "core/sound/SoundsHandler.h"
#include "engine/graph/ParticleSystem.h"
#include "scene/sound/SoundEngine.h"

namespace zx {

using namespace engine;

namespace {

constexpr std::string_view kHoldTimer = "hold";
constexpr std::string_view kAttentionTimer = "attention";
// After the charge effect has been emitted.
constexpr double kHoldSeconds = 1;
constexpr double kAttentionInterval = 5;

} // namespace

SpinButton::SpinButton(Node* panel, const SoundEngine& sounds, std::function<void()> onRelease)
    : m_sounds(sounds),
      m_onRelease(std::move(onRelease)),
      m_spinButton(panel->require<Button>("btnSpin")),
      m_autoButton(panel->require<Button>("btnSpinAuto")),
      m_chargeEffect(panel->require<ParticleSystem>("autoSpinParticleEffect")),
      m_attentionEffect(panel->require<ParticleSystem>("attentionSpinParticleEffect")),
      m_pressedEffect(panel->require<ParticleSystem>("pressedSpinParticleEffect")) {
    m_spinButton->setTouchCallback([this](Widget&, TouchPhase phase) { spinBtnPressed(phase); });
    // The auto button only switches auto spin off; it sends no spin event.
    m_autoButton->setClickCallback([this] { activateAutoSpin(false); });
    for (ParticleSystem* effect : {m_chargeEffect, m_attentionEffect, m_pressedEffect})
        effect->stopEmitting();
    activateAutoSpin(false);
    setSpinButtonText(true);
    scheduleSpinButtonAttentionEffect();
}

void SpinButton::activateAutoSpin(bool on) {
    m_isAutoSpinOn = on;
    m_spinButton->setVisible(!on);
    m_autoButton->setVisible(on);
    CommonModuleUtils::setEnabled(m_spinButton, !on);
    CommonModuleUtils::setEnabled(m_autoButton, on);
}

void SpinButton::setSpinButtonText(bool spin) {
    ui::setVisible(m_spinButton, "btnSpinText", spin);
    ui::setVisible(m_spinButton, "btnStopText", !spin);
}

void SpinButton::spinBtnPressed(TouchPhase phase) {
    if (phase == TouchPhase::Began)
        beginHold();
    // Moves and other phases must not end the hold, so only a lift or a cancelled touch goes on
    // from here.
    if (phase != TouchPhase::Ended && phase != TouchPhase::Cancelled)
        return;
    endHold();
    m_onRelease();
    // A cancelled touch starts no spin, and it also undoes auto spin if the hold had already
    // switched it on.
    if (phase == TouchPhase::Ended)
        dispatch(kSpinButtonPressed);
    else
        activateAutoSpin(false);
}

void SpinButton::beginHold() {
    m_attentionEffect->stopEmitting();
    m_pressedEffect->stopEmitting();
    m_chargeEffect->setVisible(true);
    m_chargeEffect->restart();
    m_chargeSound = SoundsHandler::playSfx(m_sounds.getNames().autoSpinHold);

    // Both stages use the same timer name, so the one cancel in endHold stops whichever is
    // pending. With a particle lifespan of 0.5 seconds, auto spin starts after 1.5 seconds.
    // Emission stops after the first stage, leaving the particles already out to finish during the
    // second.
    m_timers.once(kHoldTimer, m_chargeEffect->particleLifespan(), [this] {
        m_chargeEffect->stopEmitting();
        m_timers.once(kHoldTimer, kHoldSeconds, [this] {
            activateAutoSpin(true);
            // Forgetting the charge sound here means that endHold, when the finger lifts, no
            // longer has it to stop.
            m_chargeSound = kNoSound;
            SoundsHandler::playSfx(m_sounds.getNames().spinButtonAuto);
        });
    });
}

void SpinButton::endHold() {
    m_timers.cancel(kHoldTimer);
    m_chargeEffect->setVisible(false);
    m_chargeEffect->stopEmitting();
    SoundsHandler::stopSfx(std::exchange(m_chargeSound, kNoSound));
    // After a completed hold the auto button has taken over, so the burst for an ordinary press is
    // left out.
    if (!m_isAutoSpinOn)
        m_pressedEffect->restart();
    SoundsHandler::playSfx(m_sounds.getNames().spinButtonPressed);
}

void SpinButton::scheduleSpinButtonAttentionEffect() {
    // Cancelling first restarts the wait, so the effect comes a full five seconds after the latest
    // call and then every five seconds.
    cancelSpinButtonAttentionEffect();
    m_timers.every(kAttentionTimer, kAttentionInterval, [this](double) { m_attentionEffect->restart(); });
}

void SpinButton::cancelSpinButtonAttentionEffect() {
    m_attentionEffect->stopEmitting();
    m_timers.cancel(kAttentionTimer);
}

} // namespace zx
