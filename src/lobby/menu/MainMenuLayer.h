#pragma once

#include "core/social/IFacebookListener.h"
#include "engine/graph/Layer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Timeline;
}

namespace zx {

class BundleManager;
class GameSettingsManager;
class MainMenuLevelButton;
class PlayerProgressManager;

// What the lobby shows: a row of level buttons that the player drags past an endless backdrop, between the top bar and
// the bottom panel. A tap on a level that is ready selects it and asks for its scene.
class MainMenuLayer final : public engine::Layer, private IFacebookListener {
public:
    MainMenuLayer(PlayerProgressManager& player, BundleManager& bundles, const GameSettingsManager& settings,
                  bool firstEntry);
    ~MainMenuLayer() override;

private:
    void onEnter() override;

    // Building
    void createBg();
    void createPanels();
    void addObservers();

    // The row
    void createLevelButtons();
    // Puts a button at the end of the row.
    void appendToRow(engine::Node* button);
    // False when that game has no picture.
    bool appendMoreGame(int index);
    void reloadLevelButtons();
    // Builds the row again when our other games' cards would now differ from those in it.
    void showArrivedMoreGames();
    // Centres a level's button, as far as the row allows.
    void performScroll(int levelId);
    void onScrollCallback(engine::ScrollView::ScrollEvent event);
    void adjustBGPositionForScrolling();

    // Leaving
    void levelButtonPressed(MainMenuLevelButton& button);
    void openLevel(int levelId);
    void onKeyReleased(engine::KeyEvent& key);

    // The Facebook button
    void checkAndAddFacebookButton();
    void onFacebookLogin(const sFBLoginData*, const sFBErrorData*) override { checkAndAddFacebookButton(); }
    void onFacebookLogout() override { checkAndAddFacebookButton(); }
    void onFacebookAppInvite(const sFBAppInviteResult*, const sFBErrorData*) override {}

    PlayerProgressManager& m_playerProgress;
    BundleManager& m_bundleManager;
    bool m_isFirstEntry;

    engine::Node* m_background = nullptr;
    engine::Node* m_hud = nullptr;
    engine::ScrollView* m_levelScroller = nullptr;
    engine::Widget* m_facebookButton = nullptr;
    engine::Ref<engine::Timeline> m_facebookTimeline;

    engine::Vec2 m_firstButtonPosition;
    engine::Vec2 m_nextButtonPosition;
    int m_moreGamesShown = 0;
    // For a level or for good: taps on levels and the back key no longer count.
    bool m_isLeaving = false;
    // A level has been selected, and no other may be.
    bool m_isOpeningLevel = false;
};

} // namespace zx
