/*
 * Builds a hidden layer whose one button carries the first game's picture, and attaches it to a
 * parent when shown. create checks the feature, the timeout and the picture before construction,
 * so the constructor receives a loaded frame. A click plays the game or opens its store page,
 * depending on what the handler says at that moment.
 */
#include "services/moregames/MoreGamesBanner.h"

#include "engine/files/FileSystem.h"
#include "engine/ui/Button.h"
#include "services/moregames/MoreGamesHandler.h"

namespace zx {

using namespace engine;

namespace {

constexpr int kFirstGame = 0;
constexpr float kShortestTimeout = 0.001f;

} // namespace

MoreGamesBanner* MoreGamesBanner::create(Size size) {
    const std::string image = MoreGamesHandler::getBannerImagePathForIndex(kFirstGame);
    const float timeout = MoreGamesHandler::getBannerTimeoutForIndex(kFirstGame);
    // The magnitude is tested so that 0 refuses the banner while a negative time, such as -1,
    // passes.
    if (!MoreGamesHandler::isMoreGamesFeatureEnabled() || std::abs(timeout) <= kShortestTimeout || image.empty() ||
        !files().exists(image))
        return nullptr;
    FrameRef picture = loadFrame(image);
    return picture ? engine::create<MoreGamesBanner>(size, std::move(picture), timeout) : nullptr;
}

MoreGamesBanner::MoreGamesBanner(Size size, FrameRef picture, float timeout) : m_bannerSize(size), m_timeout(timeout) {
    setName("MoreGamesBanner");
    setVisible(false);
    auto* button = add<Button>();
    button->setName("moreGamesBannerButton");
    button->setFrame(std::move(picture));
    // Fits the height and lets the width follow: for a size 100 high, a picture 200 high is scaled
    // by 0.5.
    button->setScale(size.height / button->height());
    button->setAnchor({0.5, 0});
    button->setPosition({width() / 2, 0});
    button->setClickCallback(onBannerClicked);
}

Size MoreGamesBanner::show(Node* parent) {
    setVisible(true);
    parent->addChild(this);
    return m_bannerSize;
}

Size MoreGamesBanner::showWithTimeout(Node* parent, const std::function<void()>& onTimeout) {
    // A negative time starts no timer, so the banner stays up.
    if (m_timeout > kShortestTimeout) {
        timers().after(m_timeout, [this, onTimeout] {
            invokeCopy(onTimeout);
            hide();
        });
    }
    return show(parent);
}

void MoreGamesBanner::onBannerClicked() {
    if (MoreGamesHandler::isGameInstalled(kFirstGame))
        MoreGamesHandler::performPlayAction(kFirstGame);
    else
        MoreGamesHandler::performInstallAction(kFirstGame);
}

} // namespace zx
