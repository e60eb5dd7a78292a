#include "core/loading/LoadingScene.h"

#include "core/common/Ui.h"
#include "engine/graph/ClippingNode.h"

#include <algorithm>
#include <fmt/format.h>

namespace zx {
namespace {

constexpr float kFull = 100;
constexpr double kMaskAlphaThreshold = 0.7;
constexpr int kBarZ = 10;

} // namespace

LoadingScene::LoadingScene(engine::Node* picture) : AppScene(SceneKind::Loading) {
    setName("LoadingScene");
    engine::Node* container = ui::addScreenLayout(this, "LoadingLayer.csb")->require("centerContainer");
    if (picture)
        container->require("levelButtonNode")->addChild(picture);

    engine::Node* track = container->require("progressBarBg");
    m_bar = container->require("progressBar");
    m_text = container->require<engine::Label>("txtLoadingProgress");
    m_emptyX = track->x();
    m_fullX = m_bar->x();

    auto* mask = engine::create<engine::ClippingNode>(track);
    mask->setAlphaThreshold(kMaskAlphaThreshold);
    mask->addChild(m_bar);
    container->addChild(mask, kBarZ);
    setProgress(0);
}

void LoadingScene::setProgress(float percent) {
    m_progress = percent;
    m_bar->setX(engine::mix(m_emptyX, m_fullX, percent / kFull));
    m_text->setText(fmt::format("Loading {}%", static_cast<int>(percent)));
}

void LoadingScene::increaseProgressBy(float percent) {
    setProgress(std::min(m_progress + percent, kFull));
}

} // namespace zx
