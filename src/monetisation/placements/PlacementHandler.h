#pragma once

#include "core/common/Singleton.h"
#include "core/config/RemoteClass.h"
#include "monetisation/placements/PlacementModel.h"
#include "monetisation/placements/PlacementTasks.h"

#include <optional>

namespace zx {

// At a named location of the game ("onLoad", "OnBigWin"), shows a short chain of popups, offers and ads.
// The backend says which kinds a location allows, and how likely each is. A chain tries each kind once at most, going
// on through the common order from where that location's last chain stopped.
class PlacementHandler : public Singleton<PlacementHandler>, public engine::Watchable {
public:
    // What it fetches from the backend takes effect at the next start.
    static void initializePlacement(PlacementDelegate delegate);

    // Calls back once: when the chain has ended or another has taken its place, or at once when there is nothing to
    // show. It does not call back when the parent leaves the stage first.
    static void showPlacementAt(const std::string& location, engine::Node* parent, std::function<void()> completion);
    static bool isPlacementRunning();

private:
    struct Chain {
        std::string location;
        engine::WeakRef<engine::Node> parent;
        std::function<void()> completion;
        std::size_t attempts = 0;
        int shown = 0;
        engine::Ref<PlacementCommonHandler> task;
    };

    void parsePlacementConfig(const engine::ValueList& rows);
    void parsePlacementOrderConfig(const engine::ValueList& rows);
    void parsePlacementSettingsConfig(const engine::ValueList& rows);
    // By ascending priority; kinds of equal priority keep the backend's order.
    void sortPlacementOrderConfigs();

    void _showPlacementAt(const std::string& location, engine::Node* parent, std::function<void()> completion);
    void _checkAndShowPlacementAt();
    // Moves the location's rotation on.
    const std::string& takeNextKind(const std::string& location) const;
    bool canRunPlacement(const std::string& location, const PlacementKind& kind) const;
    void runTask(const PlacementKind& kind);
    void placementCompleteCallback(bool stop, bool shown);
    void endChain();

    RemoteClass m_remotePlacements{"Placements", "ModulePlacement/PlacementConfig.plist"};
    RemoteClass m_remoteOrder{"PlacementOrder", "ModulePlacement/PlacementOrderConfig.plist"};
    RemoteClass m_remoteSettings{"PlacementSettings", "ModulePlacement/PlacementSettingsConfig.plist"};

    // By location, in lower case.
    std::map<std::string, PlacementModel> m_placements;
    std::vector<PlacementOrderModel> m_order;
    int m_popupsPerPlacement = 0;
    PlacementDelegate m_delegate;

    std::optional<Chain> m_chain;
};

} // namespace zx
