#pragma once

#include "core/common/Ui.h"
#include "scene/celebrations/AnimationLayer.h"

// The celebrations of a spin's win. Each calls back once, as it leaves the screen.
namespace zx {

// Counts up to the win. A tap ends the count, and another closes at once.
class BigWinAnimation : public AnimationLayer {
public:
    static constexpr std::string_view kLayout = "BigWinAnimation.csb";

    BigWinAnimation(std::int64_t win, Callback onFinished, bool sound)
        : BigWinAnimation(kLayout, {win}, std::move(onFinished), sound) {}

protected:
    // One amount for each tier: the one at which the next takes over, and lastly the win.
    BigWinAnimation(std::string_view layoutFile, std::vector<std::int64_t> targets, Callback onFinished, bool sound);

private:
    void onEnter() override;
    void onTouched();
    void onFrameEvent(const std::string& event);

    void count(double seconds);
    void showAmount(std::int64_t amount);
    bool isInLastTier() const { return m_tier + 1 == m_targets.size(); }
    void startNextTier();
    void startTierSounds();
    void playZunoVexaWinParticles();
    void addParticleEffectAction(std::string_view file, engine::Vec2 screenShare, double delay);
    void playParticleEffect(std::string_view file, engine::Vec2 screenShare);

    void endAnimation();
    void animationEndCallback();

    const std::vector<std::int64_t> m_targets;
    Callback m_onFinished;
    ui::FittedLabel m_counter;
    std::size_t m_tier = 0;
    std::int64_t m_shown = 0;
    double m_elapsed = 0;
    bool m_isCounting = true;
    engine::SoundId m_startSound = engine::kNoSound;
    engine::SoundId m_counterSound = engine::kNoSound;
};

// Starts as a big win, and grows when the count passes the mega amount. A tap skips to that moment.
class MegaWinAnimation : public BigWinAnimation {
public:
    static constexpr std::string_view kLayout = "MegaWinAnimation.csb";

    MegaWinAnimation(std::int64_t win, std::int64_t megaAmount, Callback onFinished, bool sound)
        : BigWinAnimation(kLayout, {megaAmount, win}, std::move(onFinished), sound) {}
};

// Grows once more, at the top amount.
class ZunoVexaWinAnimation : public BigWinAnimation {
public:
    static constexpr std::string_view kLayout = "ZunoVexaWinAnimation.csb";

    ZunoVexaWinAnimation(std::int64_t win, std::int64_t megaAmount, std::int64_t topAmount, Callback onFinished,
                         bool sound)
        : BigWinAnimation(kLayout, {megaAmount, topAmount, win}, std::move(onFinished), sound) {}
};

// Short, and cannot be skipped.
class FiveOfAKindAnimation : public AnimationLayer {
public:
    static constexpr std::string_view kLayout = "FiveOfAKind.csb";

    FiveOfAKindAnimation(Callback onFinished, bool sound);
};

} // namespace zx
