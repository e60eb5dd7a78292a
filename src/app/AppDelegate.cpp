#include "app/AppDelegate.h"

#include "app/GameFactory.h"
#include "app/GamePatchHandler.h"
#include "core/analytics/AnalyticsHandler.h"
#include "core/common/ResolutionSelector.h"
#include "core/loading/LoadingScene.h"
#include "engine/graph/Sprite.h"
#include "engine/graph/Stage.h"

namespace zx {

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

bool AppDelegate::onLaunch() {
    ResolutionSelector::setResolution();
    GamePatchHandler::runAllValidGamePatches();

    auto* logo = engine::create<engine::Sprite>("Zunovexa_logo.png");
    logo->setAnchor({0.5, 0});
    LoadingScene* loadingScene = LoadingScene::create(logo);
    ViewManager::showScene(loadingScene);

    m_factory = std::make_unique<GameFactory>(loadingScene);
    return true;
}

void AppDelegate::onBackground() {
    if (!std::exchange(m_inForeground, false))
        return;
    AnalyticsHandler::postCrashlyticsCustomLog("Entering Background");
    engine::stage().pause();
    if (m_factory)
        m_factory->onPause();
}

void AppDelegate::onForeground() {
    if (std::exchange(m_inForeground, true))
        return;
    AnalyticsHandler::postCrashlyticsCustomLog("Entering Foreground");
    engine::stage().resume();
    AnalyticsHandler::startGameAnalyticsSession();
    if (m_factory)
        m_factory->onResume();
}

} // namespace zx
