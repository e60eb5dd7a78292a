#pragma once

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace engine {
class ParticleSystem;
}

namespace zx {

class SoundEngine;

// The HUD's spin button. A tap sends kSpinButtonPressed; holding it switches auto-spin on, and the auto-spin button
// takes its place until that is pressed.
class SpinButton {
public:
    // `onRelease` is called whenever the finger leaves the button.
    SpinButton(engine::Node* panel, const SoundEngine& sounds, std::function<void()> onRelease);

    void activateAutoSpin(bool on);
    bool isAutoSpinActivated() const { return m_isAutoSpinOn; }
    // "Spin", or else "Stop".
    void setSpinButtonText(bool spin);

    // Sparkles now and then, to invite a player who is doing nothing.
    void scheduleSpinButtonAttentionEffect();
    void cancelSpinButtonAttentionEffect();

private:
    void spinBtnPressed(engine::TouchPhase phase);
    void beginHold();
    void endHold();

    const SoundEngine& m_sounds;
    std::function<void()> m_onRelease;
    engine::Button* m_spinButton;
    engine::Button* m_autoButton;
    engine::ParticleSystem* m_chargeEffect;
    engine::ParticleSystem* m_attentionEffect;
    engine::ParticleSystem* m_pressedEffect;

    bool m_isAutoSpinOn = false;
    engine::SoundId m_chargeSound = engine::kNoSound;
    engine::Timers m_timers;
};

} // namespace zx
