/*
 * Deals shuffled prizes to the chests of a layout and reports the prize in the one the player
 * opens. Which chest holds what is settled in the constructor, before any press, and each chest's
 * button carries its own prize. A press puts the opened chest in place of the shut one and closes
 * the layer, and the prize is reported through that closing.
 */
#include "scene/picks/HiddenSelection.h"

#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/popups/CreateScreen.h"
#include "core/sound/SoundsHandler.h"
#include "engine/base/Clock.h"
#include "slotengine/spin/RandomStream.h"

#include <fmt/format.h>

namespace zx {

using namespace engine;

namespace {

// A generator of the picks' own, so that they leave the reels' chances and the sparks' alone.
void shufflePrizesList(std::vector<int>& prizes) {
    // Seeded once, on first use; later screens carry on with the same sequence.
    static RandomStream stream(nextSeed());
    stream.shuffle(prizes);
}

void onFrameEvent(const std::string& event) {
    if (event == "ChestsTransformToBW")
        SoundsHandler::playSfx("HiddenSelection_ChestsTransformToBW_Sound_Mono");
    else if (event == "closing")
        SoundsHandler::playSfx("HiddenSelection_Disappear_Sound_Mono");
}

} // namespace

void HiddenSelection::displayHiddenSelection(Node* parent, std::string_view message, bool freeSpins,
                                             const std::vector<int>& prizes, const PickCallback& onPicked) {
    if (auto* screen = createScreen<HiddenSelection>(message, freeSpins, prizes, onPicked))
        parent->addChild(screen);
    else
        onPicked(prizes.front());
}

HiddenSelection::HiddenSelection(std::string_view message, bool freeSpins, std::vector<int> prizes,
                                 PickCallback onPicked)
    : ModalLayer(kLayout, {.idle = "loopAnimation",
                           .disappear = "click",
                           .sound = "HiddenSelection_Appearance_Sound_ Mono",
                           .answersWhileAppearing = true}),
      m_areFreeSpins(freeSpins),
      m_onPicked(std::move(onPicked)) {
    ui::setText(this, "Center/txtMessage", message);
    // The list is this constructor's own copy, so the caller's order is left alone. Shuffling must
    // come before initView, which pairs prizes with chests by index.
    shufflePrizesList(prizes);
    initView(prizes);
    timeline()->setFrameEventCallback(onFrameEvent);
}

// Prizes beyond the last chest are out of play, and chests beyond the last prize are put away.
void HiddenSelection::initView(const std::vector<int>& prizes) {
    // Ends at the first number with no chest, so the layout must number its chests from 1 without
    // gaps. With 5 prizes and 3 chests the last two of the shuffled prizes are left out; with 3
    // prizes and 5 chests, the fourth and fifth chests are hidden.
    for (std::size_t index = 0;; ++index) {
        const std::string name = fmt::format("chestNode{}", index + 1);
        Node* chest = find(name);
        if (!chest)
            return;
        chest->setVisible(index < prizes.size());
        if (!chest->isVisible())
            continue;
        showPrize(chest->require("disabled"), prizes[index]);
        onSilentButton(name + "/closedChest", [this, chest, prize = prizes[index]] { onBoxPressed(chest, prize); });
    }
}

void HiddenSelection::showPrize(Node* chest, int prize) const {
    // Each figure is written on two labels, which must always get the same text. A prize of 1500
    // free spins reads "1,500"; a multiplier of 5 reads "x5" on the other pair.
    for (const char* label : {"txtNumFreeSpinsStroke", "txtNumFreeSpins"}) {
        ui::setText(chest, label, TextUtils::formatWithCommas(prize));
        ui::setVisible(chest, label, m_areFreeSpins);
    }
    if (!m_areFreeSpins)
        for (const char* label : {"txtFreeSpinsStroke", "txtFreeSpins"})
            ui::setText(chest, label, fmt::format("x{}", prize));
}

void HiddenSelection::onBoxPressed(Node* chest, int prize) {
    SoundsHandler::playSfx("HiddenSelection_OpenChest_Sound_Mono");
    Node* opened = require("chestOpenAnimation");
    // One opening animation serves all the chests, so it is moved to the one pressed. Positions
    // are relative to the parent, so both nodes must share the same coordinates.
    opened->setPosition(chest->position());
    opened->setVisible(true);
    chest->setVisible(false);
    showPrize(opened, prize);
    close([this, prize] { invokeCopy(m_onPicked, prize); });
}

} // namespace zx
