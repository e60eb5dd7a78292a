/*
 * Builds the busy overlay wholly in its constructor: a spinner that turns without end, and two
 * input listeners that the layer keeps.
 */
#include "core/common/CommonLoadingLayer.h"

#include "engine/actions/Actions.h"
#include "engine/graph/Sprite.h"
#include "engine/input/Input.h"

namespace zx {

CommonLoadingLayer::CommonLoadingLayer(engine::Color color) : ColorLayer(color) {
    constexpr double kSecondsPerTurn = 0.5;
    setName("CommonLoadingLayer");

    // Must come before the spinner, which is a frame of a sheet.
    engine::spriteFrames().addSheet("CommonResource3.plist");
    auto* spinner = add<engine::Sprite>("Common-Loading-Spinner.png");
    spinner->setPosition(size().center());
    spinner->runAction(engine::act::forever(engine::act::rotateBy(kSecondsPerTurn, 360)));

    keep(engine::blockTouches(this));
    keep(engine::listenToKeys(this, [this](engine::KeyEvent& key) {
        // The flag is read at each key press, so setConsumeBackKey() takes effect at any time
        // after construction.
        if (key.code == engine::kBackKey && m_consumeBackKey)
            key.stop();
    }));
}

} // namespace zx
