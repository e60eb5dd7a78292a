// Winning or losing the card gamble at will, whatever the shuffle.

#include "Playthrough.h"
#include "Screen.h"
#include "features/gamble/BRGame.h"

namespace playtest {
namespace {

using namespace zx;

// Waits for the player's turn, and looks under the card.
PlayingCard peek(Playthrough& play) {
    // The table is looked up anew on each call instead of being kept, so the wait below also
    // covers the time before it exists: the cast gives null until then, and require goes on
    // asking.
    const auto table = [] { return dynamic_cast<BRGame*>(findShown("PopupLayer")->child("BRGame")); };
    play.require("a card to guess", [&] { return table() && table()->isInteractive(); });
    // A card counts as face down when its "m_card" node is hidden; the first such card is taken.
    for (engine::Node* node : table()->require("NodeCenterCard")->children())
        if (const auto* card = dynamic_cast<Card*>(node); card && !card->find("m_card")->isVisible())
            return card->value();
    throw Failure("no card lies face down");
}

void guessColor(Playthrough& play, bool right) {
    const bool isRed = peek(play).getCardColor() == UserActions::Red;
    // The two flags agree for a red card guessed right and for a black one guessed wrong, and both
    // call for the red button.
    play.tap(isRed == right ? "BtnRed" : "BtnBlack");
}

void guessSuit(Playthrough& play, const Arguments&) {
    constexpr const char* kButtons[] = {"BtnSpade", "BtnClubs", "BtnDiamond", "BtnHearts"};
    // Kind numbers start at 1, so 1 picks "BtnSpade" and 4 "BtnHearts". The order of the buttons
    // must follow that numbering.
    play.tap(kButtons[peek(play).getCardKindNumber() - 1]);
}

const Commands commands{
    {"guess color", [](Playthrough& play, const Arguments&) { guessColor(play, true); }},
    {"guess suit", guessSuit},
    {"guess wrong", [](Playthrough& play, const Arguments&) { guessColor(play, false); }},
};

} // namespace
} // namespace playtest
