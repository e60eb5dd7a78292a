#pragma once

#include "engine/graph/Layer.h"
#include "engine/render/SpriteFrame.h"

namespace zx {

// The banner of the first promoted game, at the bottom of the screen, where an ad's would be.
class MoreGamesBanner final : public engine::Layer {
public:
    // Null when the feature is off, or the game has no banner to show.
    static MoreGamesBanner* create(engine::Size size);
    MoreGamesBanner(engine::Size size, engine::FrameRef picture, float timeout);

    // Both give the size that it was made with.
    engine::Size show(engine::Node* parent);
    // When the game's time is up, if it has one, the banner calls back and hides.
    engine::Size showWithTimeout(engine::Node* parent, const std::function<void()>& onTimeout);
    void hide() { removeFromParent(); }

private:
    static void onBannerClicked();

    engine::Size m_bannerSize;
    float m_timeout;
};

} // namespace zx
