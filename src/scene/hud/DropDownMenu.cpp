/*
 * Works a menu laid out in the scene: it wires the items to their actions and slides the menu in
 * and out. Opening and closing both go through setVisibleState(), and its two callers hold back
 * while the timeline plays, so one slide always finishes before the next begins. Touches and the
 * back key share dismiss(), whose answer decides whether the event is used up.
 */
#include "scene/hud/DropDownMenu.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/Ui.h"
#include "core/config/ConfigurationStorageHandler.h"
#include "core/sound/SoundsHandler.h"
#include "engine/animation/Layout.h"
#include "engine/bridge/Platform.h"
#include "features/rate/RateUtils.h"

namespace zx {

using namespace engine;

DropDownMenu* DropDownMenu::create(Node* parent) {
    Node* menu = parent->require("nodeDropDownMenu");
    // The object hangs on the very node that it works, not directly on `parent`.
    return menu->add<DropDownMenu>(menu);
}

DropDownMenu::DropDownMenu(Node* menu)
    : m_timeline(runTimeline(menu, "DropDownMenu.csb")), m_soundBox(menu->require<CheckBox>("soundCheckBox")) {
    Node* items = menu->require("menuListView");
    items->require<Widget>("menuImgSound")->setClickCallback([this] { soundImagePressed(); });
    ui::onClick(items, "menuBtnRateUs", RateUtils::performRateAction);
    ui::onClick(items, "menuBtnBuyCredits", [] { dispatch(kOpenPurchaseShop); });
    ui::onClick(items, "menuBtnLeaderboard", [] { dispatch(kOpenLeaderboardPopup); });
    Widget* support = ui::onClick(items, "menuBtnSupport", [] {
        platform().openUrl(ConfigurationStorageHandler::getValueForKey("SUPPORT_EMAIL"));
    });
    CommonModuleUtils::setEnabled(support, false);
    m_soundBox->setSelected(SoundsHandler::getSoundVolume() > 0);

    keep(listenToTouches(menu, {.began = [this](const Touch&) { return dismiss(); }}));
    // The key is stopped only if the menu made use of it; with the menu closed and still, it goes
    // on to other listeners.
    keep(listenToKeys(menu, [this](KeyEvent& key) {
        if (key.code == kBackKey && dismiss())
            key.stop();
    }));
}

void DropDownMenu::menuButtonPressed() {
    if (!m_timeline->isPlaying())
        setVisibleState(!m_isOpen);
}

bool DropDownMenu::dismiss() {
    if (m_isOpen && !m_timeline->isPlaying())
        setVisibleState(false);
    // True if a slide has just been started or was already running, so input is also taken while
    // the menu moves. A closed menu at rest gives false.
    return m_timeline->isPlaying();
}

void DropDownMenu::setVisibleState(bool open) {
    m_isOpen = open;
    m_timeline->play(open ? "DropDownMenu_appear" : "DropDownMenu_disappear");
    if (open)
        AnalyticsHandler::postCustomEvent("DisplayInLevelMenu", "1");
}

void DropDownMenu::soundImagePressed() {
    // A tap on the image doesn't change the box by itself, so the new state is worked out and set
    // here. The click comes after the volumes, so it is heard when sound is switched on.
    const bool on = !m_soundBox->isSelected();
    m_soundBox->setSelected(on);
    SoundsHandler::setSoundVolume(on ? 1 : 0);
    SoundsHandler::setMusicVolume(on ? 1 : 0);
    SoundsHandler::playButtonClickSfx();
}

} // namespace zx
