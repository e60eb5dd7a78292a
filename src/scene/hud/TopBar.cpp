/*
 * Ties the strip's labels, icons and buttons to the player's wallet and to application events. The
 * constructor first shows the present gems and credits without a count, then wires the buttons,
 * and listens for changes only after that. Clicks mostly dispatch events for others to act on, and
 * flights of icons pass through here to be given their landing place. The deal button is polled
 * once a second, because its countdown has to move even when nothing else happens.
 */
#include "scene/hud/TopBar.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/IconFlyAnimationEvent.h"
#include "core/common/TextUtils.h"
#include "core/common/ViewManager.h"
#include "engine/animation/Layout.h"
#include "engine/ui/Widget.h"
#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"
#include "scene/celebrations/AnimationsContainer.h"
#include "scene/hud/DropDownMenu.h"
#include "services/widgets/NumberAnimator.h"
#include "slotengine/SlotEngineEvents.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

using namespace engine;

namespace {

constexpr double kCountSeconds = 2;

} // namespace

TopBar::Counter::Counter(Node* bar, std::string_view labelName, std::string_view iconName)
    : label(bar, labelName), icon(bar->require(iconName)), animator(bar->add<NumberAnimator>()) {}

void TopBar::Counter::show(std::int64_t amount) {
    // A count still running would go on writing its own figures over this one, so it is ended
    // before the text is set.
    animator->stop();
    label.setText(TextUtils::formatWithCommas(amount));
}

void TopBar::Counter::countTo(std::int64_t amount, bool sound, std::string_view tag) const {
    animator->animateLabelToNumber(label.label(), CommonModuleUtils::getTextBounds(label.label()), amount,
                                   kCountSeconds, sound, 0, tag);
}

TopBar* TopBar::create(Node* parent, PlayerProgressManager& player, const GameSettingsManager& settings,
                       TopBarType type) {
    return parent->add<TopBar>(parent->require("nodeTopBar"), player, settings, type);
}

TopBar::TopBar(Node* bar, PlayerProgressManager& player, const GameSettingsManager& settings, TopBarType type)
    : m_bar(bar),
      m_player(player),
      m_credits(bar, "txtCreditsValue", "coinIcon"),
      m_gems(bar, "txtGemsValue", "gemIcon"),
      m_experience(bar, player.getStars(), player.getXp(), settings),
      m_rubyTarget(bar->require("txtRubyProgressPercentage")),
      m_buyCoinsTimeline(nestedTimeline(bar->require("nodeBuyCoinsButton"))) {
    updateGems(player.getGems());
    updateCredits(player.getCredits());
    wireButtons(type);
    // Called once directly, so that the right buy button shows without waiting for the timer.
    checkAndUpdateDealButtonStatus();
    timers().every("deal", 1, [this](double) { checkAndUpdateDealButtonStatus(); });
    // Has to follow wireButtons, which fills m_buttons. It also starts the looping particles of
    // the buy button.
    enableButtons(true);

    // The event carries only whether to play a sound. The amount is read from the player when the
    // event arrives, so the wallet must be changed before the event is sent.
    keep(listen(kPlayerCreditsUpdated, kDefaultPriority, [this](bool sound) { animateCredits(sound); }));
    keep(listen(kPlayerGemsUpdated, kDefaultPriority,
                [this](bool sound) { m_gems.countTo(m_player.getGems(), sound, "TopBar-Gems"); }));
    keep(listen(kIconFlyAnimation, kDefaultPriority,
                [this](const IconFlyAnimationEvent& event) { onShowIconFlyAnimation(event); }));
}

// Just one of btnShop and btnBack is shown and wired, so enableButtons never touches the other.
void TopBar::wireButtons(TopBarType type) {
    const auto btnBuyCoinsPressed = [] { dispatch(kOpenPurchaseShop); };
    const bool isLobby = type == TopBarType::Lobby;
    ui::setVisible(m_bar, "btnShop", isLobby);
    ui::setVisible(m_bar, "btnBack", !isLobby);
    // The drop-down menu is created once, here, and its pointer is kept in the click handler; a
    // press works that same menu each time.
    m_buttons = {
        ui::onClick(m_bar, "btnMenu", [menu = DropDownMenu::create(m_bar)] { menu->menuButtonPressed(); }),
        isLobby ? ui::onClick(m_bar, "btnShop", btnBuyCoinsPressed)
                : ui::onClick(m_bar, "btnBack", [this] { btnBackPressed(); }),
        ui::onClick(m_bar, "btnBuyCoins", btnBuyCoinsPressed),
        ui::onClick(m_bar, "btnHalfBuyCoins", btnBuyCoinsPressed),
        ui::onClick(m_bar, "btnHalfDeal", [] { dispatch(kPromotionButtonPressed); }),
    };
}

// Shows either the deal button or the plain one, never both. The promotion is read for its
// remaining time only once it is known to exist and to be validated.
void TopBar::checkAndUpdateDealButtonStatus() {
    const auto promotion = PurchaseShopHandler::getActiveTimeLimitedIAPPromotion();
    const bool hasDeal = promotion && promotion->isValidated();
    ui::setVisible(m_bar, "nodeBuyCoinsDeal", hasDeal);
    ui::setVisible(m_bar, "nodeBuyCoins", !hasDeal);
    if (hasDeal)
        ui::setText(m_bar, "txtDealTimer",
                    CommonModuleUtils::getFormattedTimeString(promotion->getPromotionRemainingTimeInSeconds()));
}

// Both buttons are switched off so that a second press cannot ask for the main menu again or open
// the drop-down. The bar is still used after the dispatch, so a handler must not destroy it on the
// spot.
void TopBar::btnBackPressed() {
    dispatch(kOpenMainMenuScene);
    for (const std::string_view name : {"btnBack", "btnMenu"})
        CommonModuleUtils::setEnabled(m_bar->require<Widget>(name), false);
}

void TopBar::animateCredits(bool sound) {
    m_credits.countTo(m_player.getCredits(), sound, "TopBar-Coins");
}

void TopBar::enableButtons(bool enable) {
    for (Widget* button : m_buttons)
        CommonModuleUtils::setEnabled(button, enable);
    // The timeline may be null, so both branches test it. Disabling parks it at its start instead
    // of freezing it in mid-loop.
    if (m_buyCoinsTimeline && enable)
        m_buyCoinsTimeline->play("particleEffect", Playback::Loop);
    else if (m_buyCoinsTimeline)
        m_buyCoinsTimeline->pauseAt(0);
}

// Takes the event by value, because it overwrites the target before passing it on. Types other
// than coins and gems keep the target they came with.
void TopBar::onShowIconFlyAnimation(IconFlyAnimationEvent event) const {
    if (event.type == IconFlyAnimationEvent::AnimationType::Coins)
        event.targetPosition = getCoinGlobalPosition();
    else if (event.type == IconFlyAnimationEvent::AnimationType::Gems)
        event.targetPosition = getGemGlobalPosition();
    // The flight is dropped when there is no popup layer or when this bar is not on stage.
    if (Node* host = ViewManager::getPopupLayer(); host && isOnStage())
        AnimationsContainer::playCollectAnimation(host, event);
}

void fitPanelsToScreen(Node* screenLayout) {
    Node* top = screenLayout->require("topPanel");
    // A panel 1280 wide on a screen 1024 wide gives 0.8. The bottom panel takes the same factor
    // without being measured itself, so the two stay in proportion.
    const double scale = top->width() > screenLayout->width() ? screenLayout->width() / top->width() : 1;
    top->setScale(scale);
    screenLayout->require("bottomPanel")->setScale(scale);
}

} // namespace zx
