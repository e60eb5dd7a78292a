/*
 * Connects the application's launch, background and foreground calls to the game. Launching
 * prepares the resolution, patches and picture limits, shows the loading scene and only then
 * creates the GameFactory that runs the rest. The foreground flag filters out repeated calls, and
 * the stage is paused or resumed before the factory is told.
 */
#include "app/AppDelegate.h"

#include "app/GameFactory.h"
#include "app/GamePatchHandler.h"
#include "core/analytics/AnalyticsHandler.h"
#include "core/common/ResolutionSelector.h"
#include "core/loading/LoadingScene.h"
#include "engine/files/FileSystem.h"
#include "engine/files/ReadBounds.h"
#include "engine/graph/Sprite.h"
#include "engine/graph/Stage.h"
#include "engine/render/Texture.h"
#include "services/catalogue/LevelFiles.h"

namespace zx {

// Defaulted here and not in the header, where GameFactory is only declared: unique_ptr needs the
// complete type to destroy it.
AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

namespace {

// Whatever lies in the writable folder was downloaded.
void boundDownloadedPictures() {
    engine::TextureCache& cache = engine::textures();
    cache.boundPixels(engine::files().writablePath(), engine::bounds::kShownPicturePixels);
    cache.boundPixels(LevelFiles::bundleFoldersStart(), engine::bounds::kMachinePicturePixels);
    cache.boundPixels(LevelFiles::buttonPartsFoldersStart(), engine::bounds::kShownPicturePixels);
}

} // namespace

bool AppDelegate::onLaunch() {
    ResolutionSelector::setResolution();
    GamePatchHandler::runAllValidGamePatches();
    // The limits are in place before the first picture, the logo, is created.
    boundDownloadedPictures();

    auto* logo = engine::create<engine::Sprite>("Zunovexa_logo.png");
    logo->setAnchor({0.5, 0});
    LoadingScene* loadingScene = LoadingScene::create(logo);
    ViewManager::showScene(loadingScene);

    m_factory = std::make_unique<GameFactory>(loadingScene);
    return true;
}

void AppDelegate::onBackground() {
    // The exchange reads and clears the flag in one step, so a second call in a row returns here.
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
    // The stage runs again before the factory's onResume, which leaves its work to a timer for the
    // next frame.
    engine::stage().resume();
    AnalyticsHandler::startGameAnalyticsSession();
    if (m_factory)
        m_factory->onResume();
}

} // namespace zx
