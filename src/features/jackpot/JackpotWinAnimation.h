#pragma once

#include "engine/animation/Timeline.h"
#include "engine/audio/Audio.h"
#include "engine/graph/Layer.h"

namespace zx {

// The full-screen celebration of the player's own jackpot. A tap skips the rest of it. Either way it calls back once,
// and removes itself.
class JackpotWinAnimation final : public engine::Layer {
public:
    static JackpotWinAnimation* create(std::int64_t amount, std::function<void()> onFinished);
    JackpotWinAnimation(std::int64_t amount, std::function<void()> onFinished);

private:
    void startCounter(std::int64_t amount);
    bool onTouchBegan();

    // The acts, in order
    void startCoinsAroundJackpotAnimation();
    void startLightProjection();
    void startLightLoop();
    void startEndingAnimation();
    void jackpotAnimationFinished();

    void playCoinsFallingAnimation();
    void createFallingCoin();
    void playJackpotWinParticles();
    void playParticleEffect(engine::Vec2 position);

    engine::Node* m_layout;
    engine::Ref<engine::Timeline> m_timeline;
    std::function<void()> m_onFinished;
    int m_loopCount = 0;
    engine::SoundId m_musicId;
    engine::SoundId m_coinsSoundId = engine::kNoSound;
};

} // namespace zx
