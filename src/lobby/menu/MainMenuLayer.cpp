/*
 * Builds the lobby: a looping background, the HUD panels, and a scrolling row of level and
 * more-games buttons. The row is emptied and laid out again by createLevelButtons() when the app
 * comes back to the foreground, a level proves not ready, or new more-games pictures have arrived.
 * Each scroll event also moves the background, more slowly than the row. A tap on a level goes
 * through LevelConfigHandler to openLevel(), which asks for the in-game scene. Once m_isLeaving is
 * set, there or by the back key, further taps and back presses start nothing.
 */
#include "lobby/menu/MainMenuLayer.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModule.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/common/ViewManager.h"
#include "core/social/FacebookHandler.h"
#include "core/sound/SoundsHandler.h"
#include "engine/animation/Layout.h"
#include "engine/animation/Timeline.h"
#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "features/jackpot/JackpotSystemHandler.h"
#include "features/jackpot/JackpotWonByPlayer.h"
#include "lobby/menu/MainMenuLevelButton.h"
#include "lobby/menu/ScrollingButtons.h"
#include "monetisation/placements/PlacementHandler.h"
#include "scene/hud/TopBar.h"
#include "services/catalogue/LevelConfigHandler.h"
#include "services/moregames/MoreGameButton.h"
#include "services/moregames/MoreGamesHandler.h"
#include "slotengine/level/BundleManager.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {
namespace {

constexpr double kJackpotToastOffset = 140;
constexpr double kButtonsPerScreen = 2.8;
constexpr double kLevelButtonWidth = 500;
// How far the row can be pulled past either end.
constexpr double kMostOverscroll = 400;
constexpr double kBackgroundSpeed = 0.6;
constexpr double kBackgroundStart = -240;
constexpr double kPressedScale = 1.1;
// The catalogue is refreshed at the default priority.
constexpr int kAfterRefresh = kDefaultPriority + 1;

// On a screen 1920 wide, 2.8 buttons take 1400, and the remaining 520 shared among 3.8 gaps gives
// about 136.8. Below 1400 the gap is 0 rather than negative, so the buttons never overlap.
double gapBetweenButtons(double screenWidth) {
    return std::max(0.0, (screenWidth - kButtonsPerScreen * kLevelButtonWidth) / (kButtonsPerScreen + 1));
}

// Two tiles cover an endless strip by taking turns: one keeps to the even slots and the other to the odd ones.
void leapfrog(engine::Node* tile, double stripX, int parity) {
    // With tiles 1000 wide and the strip at -1500, the left edge is in slot 1: the odd tile stays
    // there at 1000, and the even one goes to slot 2 at 2000. floor() matters when the strip is
    // pulled right: at 400 the slot is -1, where a bare cast would give 0.
    const int slotAtLeftEdge = static_cast<int>(std::floor(-stripX / tile->width()));
    tile->setX((slotAtLeftEdge + ((slotAtLeftEdge ^ parity) & 1)) * tile->width());
}

void enlargeButtonContent(engine::Widget& button, engine::TouchPhase phase) {
    // A finger that moves still counts as pressing; any other phase brings the content back to its
    // normal size.
    const bool isDown = phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved;
    for (const engine::Ref<engine::Node>& child : button.children())
        child->setScale(isDown ? kPressedScale : 1);
}

engine::Widget* wirePanelButton(engine::Node* root, std::string_view name, engine::Event<> request) {
    engine::Widget* button = ui::onClick(root, name, [request] { engine::dispatch(request); });
    button->setTouchCallback(enlargeButtonContent);
    return button;
}

} // namespace

MainMenuLayer::MainMenuLayer(PlayerProgressManager& player, BundleManager& bundles, const GameSettingsManager& settings,
                             bool firstEntry)
    : m_playerProgress(player), m_bundleManager(bundles), m_isFirstEntry(firstEntry) {
    FacebookHandler::addListener(this);
    // The background has to exist before createLevelButtons(), which ends by placing it.
    createBg();

    m_hud = ui::addScreenLayout(this, "MainMenuHUD.csb");
    fitPanelsToScreen(m_hud);
    TopBar::create(m_hud->require("topPanel"), player, settings, TopBarType::Lobby);
    ui::onClick(m_hud, "topPanel/btnSettings", [] { engine::dispatch(kOpenSettingsPopup); });

    m_levelScroller = m_hud->require<engine::ScrollView>("levelButtonScroller");
    m_levelScroller->setSize(size());
    m_levelScroller->setScrollCallback([this](engine::ScrollView::ScrollEvent event) { onScrollCallback(event); });
    // The placeholder's height is read once and kept, because a rebuild removes all the scroller's
    // children and the placeholder with them.
    m_firstButtonPosition = {gapBetweenButtons(width()), m_levelScroller->require("levelButton0Placeholder")->y()};
    createLevelButtons();

    createPanels();
    addObservers();
}

MainMenuLayer::~MainMenuLayer() {
    FacebookHandler::removeListener(this);
    MoreGamesHandler::checkAndRefreshData();
}

void MainMenuLayer::onEnter() {
    // On a first entry the row stays at its start and no placement is asked for.
    if (m_isFirstEntry)
        return;
    performScroll(m_playerProgress.getLastSelectedLevel());
    PlacementHandler::showPlacementAt("onReturnToMainMenu", ViewManager::getPopupLayer(), {});
}

void MainMenuLayer::createBg() {
    constexpr std::string_view kFile = "MainMenuBG.csb";
    m_background = ui::addScreenLayout(this, kFile);
    engine::runTimeline(m_background, kFile)->playAll(engine::Playback::Loop);
}

void MainMenuLayer::createPanels() {
    ScrollingButtons::init(m_hud->require("nodeScrollingPanel"),
                           CommonModule::getInstance()->isFreeCoinsButtonNeeded());
    wirePanelButton(m_hud, "btnLeaderBoard", kOpenLeaderboardPopup);

    engine::Node* social = m_hud->require("nodeScoialConnectButton");
    m_facebookButton = wirePanelButton(social, "btnSocialConnect", kFacebookLoginPressed);
    m_facebookTimeline = engine::nestedTimeline(social);
    ui::setText(m_facebookButton, "txtCoins",
                TextUtils::formatWithCommas(FacebookHandler::getIncentivisedLoginReward()));
    // This comes last because it needs both the button and its timeline.
    checkAndAddFacebookButton();
}

void MainMenuLayer::addObservers() {
    // Run before the refresh, this would rebuild the row from the old catalogue.
    keep(engine::listen(kAppComesForeground, kAfterRefresh, [this] { reloadLevelButtons(); }));
    keep(engine::listen(kLevelNotReady, kDefaultPriority, [this] { reloadLevelButtons(); }));
    keep(engine::listen(kMoreGamesReady, kDefaultPriority, [this] { showArrivedMoreGames(); }));
    keep(engine::listen(kJackpotWinNotification, kJackpotListenerPriority,
                        [this](const JackpotWinNotificationData& win) {
                            JackpotWonByPlayer::announce(win, this, kJackpotToastOffset);
                        }));
    keep(engine::listenToKeys(this, [this](engine::KeyEvent& key) { onKeyReleased(key); }));
}

// The first more-games button leads the row, the levels follow in catalogue order, and the other
// games close it. The position and the count start afresh, but the scroller is not emptied here:
// whoever rebuilds the row must do that first, or the old buttons stay under the new ones.
void MainMenuLayer::createLevelButtons() {
    JackpotSystemHandler::reinnitializeJackpots(LevelConfigHandler::getLevelsJackpotJsonMap());
    m_nextButtonPosition = m_firstButtonPosition;
    m_moreGamesShown = 0;
    const auto moreGamesCount = static_cast<int>(MoreGamesHandler::getMoreGamesData().size());
    const bool hasLeadingGame = moreGamesCount > 0 && appendMoreGame(0);
    for (int index = 0; index < LevelConfigHandler::getActiveLevelCount(); ++index) {
        const int id = LevelConfigHandler::getLevelIdForIndex(index);
        const bool isComingSoon = LevelConfigHandler::isComingSoonEnabled(id);
        // A level without graphics is left out of the row, unless it is announced as coming soon.
        // Such a button gets no click callback.
        if (!isComingSoon && !LevelConfigHandler::hasButtonGraphics(id))
            continue;
        auto* button = engine::create<MainMenuLevelButton>(id, m_playerProgress);
        // performScroll() finds a level's button by this tag.
        button->setTag(id);
        if (!isComingSoon)
            button->setClickCallback([this, button] { levelButtonPressed(*button); });
        appendToRow(button);
    }
    for (int index = 1; index < moreGamesCount; ++index)
        appendMoreGame(index);
    // The next free position already includes the gap after the last button. Three buttons of 500
    // with gaps of 136.8 end at 2047.4, cut to 2047.
    m_levelScroller->setInnerSize({std::trunc(m_nextButtonPosition.x), height()});
    // The leading game stands one gap in from the row's start, so this offset brings it flush with
    // the left edge of the screen.
    if (hasLeadingGame)
        m_levelScroller->setOffset({-gapBetweenButtons(width()), m_levelScroller->offset().y});
    // A rebuild can change the offset, and the background is placed from it.
    adjustBGPositionForScrolling();
}

bool MainMenuLayer::appendMoreGame(int index) {
    MoreGameButton* button = MoreGameButton::create(index, MoreGamesHandler::getImagePathForIndex(index));
    // Without a button the row and the count stay as they were, and no hole is left. The count
    // must match what is really shown, as showArrivedMoreGames() compares against it.
    if (!button)
        return false;
    appendToRow(button);
    ++m_moreGamesShown;
    return true;
}

void MainMenuLayer::showArrivedMoreGames() {
    const auto games = static_cast<int>(MoreGamesHandler::getMoreGamesData().size());
    int shown = 0;
    for (int index = 0; index < games; ++index)
        shown += engine::files().exists(MoreGamesHandler::getImagePathForIndex(index)) ? 1 : 0;
    // With three games and two shown, a third picture on disk makes 3 against 2 and the row is
    // rebuilt. Equal counts leave it alone, so the player's scroll position is not disturbed for
    // nothing.
    if (shown == m_moreGamesShown)
        return;
    m_levelScroller->removeAllChildren();
    createLevelButtons();
    performScroll(m_playerProgress.getLastSelectedLevel());
}

void MainMenuLayer::appendToRow(engine::Node* button) {
    // The anchor makes a button's x its left edge, which the gaps here and the centring in
    // performScroll() count on.
    button->setAnchor({0, 0});
    button->setPosition(m_nextButtonPosition);
    m_levelScroller->addChild(button);
    m_nextButtonPosition.x += button->width() + gapBetweenButtons(width());
}

void MainMenuLayer::reloadLevelButtons() {
    m_levelScroller->removeAllChildren();
    createLevelButtons();
    engine::dispatch(kMainMenuLoaded);
    performScroll(m_playerProgress.getLastSelectedLevel());
}

// Brings a level's button to the middle of the screen, as near as the ends of the row allow. With
// a view of 1920, a row of 5000 and a button of 500 at 2000, x is 2000 - 710 = 1290 out of a range
// of 3080, or about 42 percent.
void MainMenuLayer::performScroll(int levelId) {
    constexpr double kWhole = 100;
    const engine::Node* button = m_levelScroller->childByTag(levelId);
    const double range = m_levelScroller->innerSize().width - m_levelScroller->width();
    // A level that has no button leaves the row where it is. A row that fits the view has nowhere
    // to scroll, and its range of 0 would be a division by zero.
    if (!button || range <= 0)
        return;
    const double x = button->x() + (button->width() - m_levelScroller->width()) / 2;
    m_levelScroller->jumpToPercent(std::clamp(x * kWhole / range, 0.0, kWhole));
}

void MainMenuLayer::onScrollCallback(engine::ScrollView::ScrollEvent event) {
    if (event == engine::ScrollView::ScrollEvent::Dragged) {
        const engine::Vec2 offset = m_levelScroller->offset();
        const double rightEnd = m_levelScroller->width() - m_levelScroller->innerSize().width;
        // With a view of 1920 and a row of 5000 the right end is -3080, so a drag may take the
        // offset from -3480 to 400. Only drags are held back this way.
        m_levelScroller->setOffset({std::clamp(offset.x, rightEnd - kMostOverscroll, kMostOverscroll), offset.y});
    }
    adjustBGPositionForScrolling();
}

void MainMenuLayer::adjustBGPositionForScrolling() {
    // A row scrolled to -1000 puts the background at -840.
    const double x = m_levelScroller->offset().x * kBackgroundSpeed + kBackgroundStart;
    m_background->setX(x);
    leapfrog(m_background->require("m_bg1"), x, 0);
    leapfrog(m_background->require("m_bg2"), x, 1);
    // The sky is so far away that it hardly moves.
    constexpr double kSkyLag = 0.8;
    // The sky is inside the background and is pushed back against it: with the background at -840
    // it stands at 672, which leaves it only 168 to the left.
    m_background->require("sky")->setX(-x * kSkyLag);
}

void MainMenuLayer::levelButtonPressed(MainMenuLevelButton& button) {
    if (m_isLeaving || !button.isOnMainBody(button.touch().position))
        return;
    SoundsHandler::playButtonClickSfx();
    if (button.getLevelId() == m_playerProgress.getCurrentLevel())
        return;

    const auto onLocked = [&button](int, LevelUnlockStatus) { button.unlockLevelButtonAnimation(); };
    // A level that had to be downloaded waits for another tap.
    const auto onReady = [this](int id, bool success, bool downloaded) {
        if (success && !downloaded)
            openLevel(id);
    };
    // The download may end after the lobby has gone, and onReady uses this layer, so it is tied to
    // the layer's life.
    LevelConfigHandler::openAndStartLevel(button.getLevelId(), m_playerProgress.getStars(), onLocked, nullptr,
                                          engine::whileAlive(this, onReady));
}

void MainMenuLayer::openLevel(int levelId) {
    // Two quick taps can both get past levelButtonPressed() before either level is ready, so the
    // second is turned away here. If selectLevel() refuses, no flag is set and the player can tap
    // again.
    if (m_isOpeningLevel || !m_bundleManager.selectLevel(levelId))
        return;
    m_isOpeningLevel = true;
    keep(engine::blockTouches(add<engine::Node>()));
    // The flag is set before the event goes out, so that it already holds for anything the event
    // sets off.
    m_isLeaving = true;
    engine::dispatch(kOpenIngameScene);
}

void MainMenuLayer::onKeyReleased(engine::KeyEvent& key) {
    engine::log::debug("onKeyRelease: {}", key.code);
    if (key.code != engine::kBackKey)
        return;
    SoundsHandler::playButtonClickSfx();
    if (m_isLeaving)
        return;
    // The game does not leave while a placement runs.
    m_isLeaving = !PlacementHandler::isPlacementRunning();
    // The event goes out even while a placement runs. m_isLeaving is then still false, so the next
    // back press is handled as well.
    engine::dispatch(kBackButtonPressed);
    key.stop();
}

void MainMenuLayer::checkAndAddFacebookButton() {
    const bool offersLogin = !FacebookHandler::isLoggedIn() && FacebookHandler::isIncentivisedLoginEnabled();
    CommonModuleUtils::setEnabled(m_facebookButton, offersLogin);
    // The layout may have no nested timeline; the button is enabled or disabled all the same.
    if (!m_facebookTimeline)
        return;
    if (offersLogin)
        m_facebookTimeline->play("connectAnimation", engine::Playback::Loop);
    else
        m_facebookTimeline->play("inviteAnimation");
}

} // namespace zx
