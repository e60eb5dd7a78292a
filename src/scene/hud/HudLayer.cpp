/*
 * Joins the level's bottom panel, top bar, free-spin panel and higher-bet bubble behind one layer,
 * mostly by passing calls on to the part concerned. Player choices flow the other way: the
 * fast-spin box writes to the player's progress, while the info, double-win and shop choices go
 * out as dispatched events. Win amounts are written to both the bottom panel and the free-spin
 * panel, so the two agree whichever is on view. The bet and the fast-spin choice live in the
 * shared PlayerProgressManager, and the controls have to be refreshed after the bet is changed
 * there.
 */
#include "scene/hud/HudLayer.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/TextUtils.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/NormalPopup.h"
#include "core/sound/SoundsHandler.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Layout.h"
#include "engine/base/Clock.h"
#include "engine/graph/ParticleSystem.h"
#include "engine/graph/Sprite.h"
#include "engine/ui/Label.h"
#include "scene/celebrations/AnimationsContainer.h"
#include "scene/hud/HigherBetPopup.h"
#include "scene/hud/TopBar.h"
#include "scene/sound/SoundEngine.h"
#include "slotengine/level/assets/SpinSettingsManager.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

using namespace engine;
using TextUtils::formatWithCommas;

namespace {

constexpr int kGemsPerRuby = 12;
constexpr double kGemInterval = 0.05;
constexpr double kGemFlightSeconds = 0.8;
constexpr double kGemScale = 0.22;
// Of a ruby's height
constexpr double kGemSpread = 0.25;

// Above the badges that other modules hang on the HUD.
constexpr int kDialogZ = 100;

// Hidden until its turn to fly.
Sprite* createXpCollectionRubySprite(Vec2 start) {
    auto* gem = create<Sprite>("Gem_big.png");
    gem->setScale(kGemScale);
    gem->setPosition(start);
    gem->setVisible(false);
    return gem;
}

// The flight ends with `onArrival`, if there is one.
ActionRef createXpCollectionAction(const Sprite& gem, Vec2 target, double delay, std::function<void()> onArrival) {
    const Vec2 start = gem.position();
    // The first control point lies a quarter of the way across but only half a gem higher, so the
    // flight starts almost level and then climbs. From (0, 0) to (400, 800) with a gem 20 high,
    // the control points are (100, 10) and (200, 400).
    const Vec2 control{mix(start.x, target.x, 0.25), start.y + gem.boundingBox().size.height / 2};
    // The arrival callback runs before the gem removes itself. Without a callback its place in the
    // sequence is null.
    return act::sequence({act::delay(delay), act::show(),
                          act::bezierTo(kGemFlightSeconds, control, mix(start, target, 0.5), target),
                          onArrival ? act::call(std::move(onArrival)) : nullptr, act::removeSelf()});
}

// The gems of a ruby leave from a little below its middle, never above.
double launchDepth(const Rect& ruby) {
    // A ruby 100 high gives a spread of 25 and so a depth of 0 to 24. One less than 4 high
    // truncates to a spread of 0, which must not reach randomInt, as the range would then be 0 to
    // -1.
    const int spread = static_cast<int>(ruby.size.height * kGemSpread);
    return spread > 0 ? randomInt(0, spread - 1) : 0;
}

} // namespace

// Members are built in the order the header declares them, and that order matters. The layout is
// loaded first because the later parts look up their nodes in it, and the bubble comes before the
// bet controls, which are given a reference to it.
HudLayer::HudLayer(PlayerProgressManager& player, const SoundEngine& sounds, const GameSettingsManager& settings,
                   ISetIsFastSpin& fastSpin)
    : m_player(player),
      m_root(ui::addScreenLayout(this, "LevelHUD.csb")),
      m_bottomPanel(m_root->require("bottomPanel")),
      m_topBar(TopBar::create(m_root->require("topPanel"), player, settings, TopBarType::Level)),
      m_higherBetBubble(m_root->add<HigherBetPopup>()),
      m_freeSpins(m_root),
      m_spinButton(m_bottomPanel, sounds, [this] { hideHigherBetPopup(); }),
      m_bet(m_bottomPanel, player, *m_higherBetBubble),
      m_message(m_bottomPanel, "txtMessage"),
      m_winLabel(m_bottomPanel, "txtWinAmount"),
      m_messageBackground(m_bottomPanel->require("imgNotificationBg")),
      m_infoButton(ui::onClick(m_bottomPanel, "btnInfo", [] { dispatch(kOpenPayTablePopup); })),
      m_doubleWinButton(ui::onClick(m_bottomPanel, "btn2XWin", [this] { btn2xWinPressed(); })),
      m_fastSpinBox(m_bottomPanel->require<CheckBox>("fastSpinCheckBox")) {
    setName("HUD");
    // The panels, and the menu that drops from the top one, cover whatever other modules add to the HUD.
    m_root->setZ(1);
    fitPanelsToScreen(m_root);
    // These four calls bring the freshly loaded layout into line with the player's saved choice, a
    // hidden double-win button, the idle message and the current bet.
    initFastSpinCheckbox(fastSpin);
    hide2xWinButton();
    displayDefaultTexts();
    updateBet();

    keep(listen(kUpdateFreeSpinCount, kDefaultPriority, [this](int count) { updateFreeSpinLabel(count); }));
    keep(listen(kResetSpinButton, kDefaultPriority, [this] { activateAutoSpin(false); }));
    keep(listen(kCoinsFountainAnimation, kDefaultPriority, [this] { displayCoinFountain(); }));
}

HudLayer::~HudLayer() {
    // The stop is global, so effects started by other code end with the HUD as well.
    SoundsHandler::stopAllSfxs(false);
}

void HudLayer::initFastSpinCheckbox(ISetIsFastSpin& fastSpin) {
    // The saved choice is restored before the callback is attached, so restoring it cannot play a
    // click or write the value back. The spin logic is then told directly. The callback keeps a
    // reference to fastSpin, which must stay alive as long as the box can be toggled.
    m_fastSpinBox->setSelected(m_player.getIsFastSpinSelected());
    fastSpin.setIsFastSpin(m_fastSpinBox->isSelected());
    m_fastSpinBox->setToggleCallback([this, &fastSpin](bool selected) { fastSpinCheckboxPressed(fastSpin, selected); });
}

void HudLayer::fastSpinCheckboxPressed(ISetIsFastSpin& fastSpin, bool selected) {
    fastSpin.setIsFastSpin(selected);
    m_player.setIsFastSpinSelected(selected);
    if (selected)
        SoundsHandler::playSfx(SoundEngine::m_defaultFastBtnSfx);
    else
        SoundsHandler::playButtonClickSfx();
}

void HudLayer::enableButtonsOnSpinEnded(bool enable) {
    // Remembered because isMainMenuButtonEnabled answers from this flag and not from the state of
    // a widget.
    m_areControlsEnabled = enable;
    CommonModuleUtils::setEnabled(m_fastSpinBox, enable);
    CommonModuleUtils::setEnabled(m_infoButton, enable);
    m_bet.setEnabled(enable);
    m_topBar->enableButtons(enable);
    // The attention effect invites a spin, so it is scheduled while the controls are usable and
    // cancelled when they are locked.
    if (enable)
        m_spinButton.scheduleSpinButtonAttentionEffect();
    else
        m_spinButton.cancelSpinButtonAttentionEffect();
}

void HudLayer::hideHigherBetPopup() {
    m_higherBetBubble->hide();
}

void HudLayer::showLowCoinsPopup() {
    auto* popup = NormalPopup::createDoubleButtonPopup(
        localized("LOW_COINS_POPUP_TITLE"), localized("LOW_COINS_POPUP_DESCRIPTION"), localized("LOW_COINS_POPUP_YES"),
        localized("LOW_COINS_POPUP_NO"), true);
    popup->setPicture(DialogPicture::Coins);
    // The answer comes back through onOkButtonPressed or onCancelButtonPressed. IPopupCallback is
    // a private base, so code outside the class cannot make this conversion.
    popup->setDelegate(static_cast<IPopupCallback*>(this));
    addChild(popup, kDialogZ);
}

void HudLayer::onOkButtonPressed(Node*) {
    dispatch(kOpenPurchaseMiniShop);
}

void HudLayer::onCancelButtonPressed(Node*) {
    // The bet is lowered in the player's progress first, and updateBet then makes the controls
    // show the new value.
    m_player.reduceToMaxPossibleBet();
    updateBet();
}

void HudLayer::displayWinTexts(std::string_view text) {
    m_message.setText(text);
    const double height = m_messageBackground->height();
    // The text must be set before this, since its width is measured here. Adding the background's
    // height leaves a margin of half the height on either side of centred text: a text 300 wide on
    // a background 40 high gives 340. Empty text hides the background altogether.
    m_messageBackground->setSize({m_message.label()->boundingBox().size.width + height, height});
    m_messageBackground->setVisible(!text.empty());
}

void HudLayer::displayTotalWinMessage(std::int64_t win, int multiplier) {
    // Multipliers of 0 and 1 use the plain message. The win is printed as given, not multiplied
    // here.
    displayWinTexts(multiplier < 2
                        ? localized("MESSAGE_GAME_PAYS", formatWithCommas(win))
                        : localized("MESSAGE_GAME_PAYS_MULT", formatWithCommas(win), formatWithCommas(multiplier)));
}

void HudLayer::displayTotalWinAmount(std::int64_t win) {
    showWin(m_winLabel, win);
}

void HudLayer::animateTotalWinAmount(std::int64_t to, double speed) {
    AnimationsContainer::playNumberUpdateAnimation(m_winLabel, to, kNumberUpdateLayout, speed);
    m_freeSpins.animateWinAmount(to, speed);
}

void HudLayer::displayDefaultTexts() {
    // Asked of the button itself, for the HUD calls this while it is being built.
    displayWinTexts(m_spinButton.isAutoSpinActivated() ? "" : localized("MESSAGE_HOLD_SPIN"));
    displayTotalWinAmount(0);
    m_freeSpins.updateWinText(0);
}

void HudLayer::displayCoinFountain() {
    m_bottomPanel->require<ParticleSystem>("coinFountain")->restart();
    Node* display = m_winLabel.label()->parent();
    // The scale is set outright before it springs back to 1, so a repeated call starts from 1.3
    // again and does not build on the last one.
    display->setScale(1.3);
    display->runAction(act::scaleTo(0.5, 1, Easing::ElasticOut));
}

void HudLayer::displayWinFlourish(std::int64_t win) {
    Node* flourish = m_bottomPanel->require("winFlourish");
    flourish->require<Label>("txtFlourish")->setText(formatWithCommas(win));
    nestedTimeline(flourish)->play("rise");
}

void HudLayer::updateCreditsText(std::int64_t credits) {
    m_topBar->updateCredits(credits);
}

void HudLayer::onCreditsUpdated(bool sound) {
    m_topBar->animateCredits(sound);
}

void HudLayer::updateXp(int starLevel, float xp) {
    m_topBar->updateExperience(starLevel, xp);
}

// The bar moves as the first gem of each ruby lands.
void HudLayer::playRubyTileXpCollectAnimations(const std::vector<Rect>& rubies, int starLevel, float xp) {
    // The ruby boxes and the target are both converted to the root's space, because the gems are
    // added to the root.
    const Vec2 target = m_root->toLocal(m_topBar->getRubyGlobalPosition());
    for (const Rect& ruby : rubies)
        for (int index = 0; index < kGemsPerRuby; ++index) {
            Sprite* gem = createXpCollectionRubySprite(m_root->toLocal(ruby.center()) - Vec2{0, launchDepth(ruby)});
            m_root->addChild(gem);
            std::function<void()> onArrival;
            // One callback per ruby is enough. The first gem has no delay, so with several rubies
            // these calls all come about 0.8 seconds after the start and carry the same level and
            // xp.
            if (index == 0)
                onArrival = [this, starLevel, xp] { updateXp(starLevel, xp); };
            gem->runAction(createXpCollectionAction(*gem, target, index * kGemInterval, std::move(onArrival)));
        }
}

void HudLayer::reinitSpinPanel(int multiplier) {
    m_freeSpins.reinitSpinPanel(multiplier, m_player.getPlayerCurrentBet());
}

void HudLayer::winInFreeSpinMode(std::int64_t win, std::int64_t total) {
    m_freeSpins.updateWinText(win);
    m_freeSpins.updateTotalWinText(total);
}

void HudLayer::show2xWinButton() {
    AnalyticsHandler::postCustomEvent("2xWinButtonShown", "1");
    m_doubleWinButton->setVisible(true);
}

void HudLayer::set2xButtonOpacity(bool opaque) {
    // Turning opaque posts the same event as show2xWinButton, so every call with true counts as a
    // showing.
    if (opaque)
        AnalyticsHandler::postCustomEvent("2xWinButtonShown", "1");
    m_doubleWinButton->setOpacity(opaque ? 255 : 0);
}

void HudLayer::btn2xWinPressed() {
    // A spin may have hidden it under the finger.
    if (!m_doubleWinButton->isVisible())
        return;
    AnalyticsHandler::postCustomEvent("2xWinButtonTapped", "1");
    dispatch(kDoubleWinButtonPressed);
    // Once hidden, the button fails the visibility check above, so a second tap does not send the
    // event again.
    hide2xWinButton();
}

void HudLayer::adjustForBannerView(Vec2 offset) {
    // The offset is measured from the panel's original place, not from where it is now, so the
    // previous offset is taken off as the new one is added. A panel at y 100 goes to 150 for an
    // offset of 50, to 180 for a following 80, and back to 100 for zero.
    m_bottomPanel->setPosition(m_bottomPanel->position() + offset - std::exchange(m_bannerOffset, offset));
}

void HudLayer::showMultipliedWin(std::int64_t win, double speed) {
    animateTotalWinAmount(win, speed);
    onCreditsUpdated(true);
    displayCoinFountain();
}

// Only the branch without animation changes the count that reinitSpinPanel will later write back.
void HudLayer::showFreeSpinCount(int count, bool animated) {
    if (animated)
        animateFreeSpinLabel(count);
    else
        updateFreeSpinLabel(count);
}

} // namespace zx
