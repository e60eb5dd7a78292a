#pragma once

#include "core/loading/LoadingChain.h"
#include "scene/LevelServices.h"

namespace engine {
class Budget;
}

namespace zx {

class Command;
class GameScene;
class LoadingScene;
struct LevelAssetsData;

// Opens levels. It owns the managers that a level needs, and builds a fresh GameScene behind a loading scene.
class GameSceneFactory : private ILoadProgressDelegate {
public:
    explicit GameSceneFactory(const AppServices& app);
    ~GameSceneFactory() override;

    // Opens the level that BundleManager::selectLevel has accepted; it is on stage some frames later.
    // One that cannot be built, or that makes more than a machine may (engine/files/Budget.h), leads back to the lobby,
    // and kLevelFailedToOpen tells of it there.
    void createIngameScene(bool forcedFreeSpin);
    // Offers the trigger as a gift, and opens its level, in its game mode, if the player takes it.
    void applyExternalTrigger(const std::string& json);

    const LevelServices& getServices() const { return m_level; }

private:
    // From now on, what the current level makes from its files counts against a budget of its own.
    void chargeLevelBudget();
    void addLoadingProcessesInChain(bool forcedFreeSpin);
    void switchToIngameScene(bool forcedFreeSpin);
    void configureSlotEngine(int levelIndex, const LevelAssetsData& assets);

    void updateProgress(int weight) override;
    void allTaskComplete() override;

    LevelServices m_level;
    std::shared_ptr<Command> m_triggerCommand;
    LoadingChain m_loadingChain{this};
    engine::WeakRef<LoadingScene> m_loadingScene;
    // Built by the last task, and shown when the chain completes.
    engine::Ref<GameScene> m_gameScene;
    // What the level that is open has made from its own files, from its preloading on.
    std::shared_ptr<engine::Budget> m_levelBudget;
};

} // namespace zx
