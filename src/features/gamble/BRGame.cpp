/*
 * Runs the card table as a loop: a guess flips the centre card, a right one multiplies the win and
 * deals the next card, and a wrong one reports the loss. Input is locked from the press until the
 * next card has arrived in the centre, so guesses cannot overlap. The visible cards are children
 * of the centre node, and the history queue only points at them. A game with a second chance can
 * report twice, first the loss and then, after continueGame, its final result.
 */
#include "features/gamble/BRGame.h"

#include "core/common/TextUtils.h"
#include "core/localization/LocalizationHandler.h"
#include "core/sound/ScreenMusic.h"
#include "engine/actions/Actions.h"
#include "features/gamble/BRGameHandler.h"

#include <fmt/format.h>

namespace zx {

using namespace engine;

namespace {

constexpr double kSmallCardScale = 0.5;
constexpr double kHalfFlipSeconds = 0.3;
constexpr double kDealSeconds = 0.4;
constexpr double kLiftSeconds = 0.1;
constexpr double kLiftScale = 1.05;
// Time to see the card that lost.
constexpr double kLossSeconds = 0.5;
// The deck comes round again, so a player who remembers it cannot lose; the win must not overflow on them.
constexpr std::int64_t kLargestWin = 999'999'999'999'999;

// The paths must match the layout's nodes. Taking the win is no guess and has its own button.
constexpr std::pair<std::string_view, UserActions> kGuessButtons[] = {
    {"BtnRed", UserActions::Red},
    {"BtnBlack", UserActions::Black},
    {"ImgButtonBg/BtnSpade", UserActions::Spades},
    {"ImgButtonBg/BtnHearts", UserActions::Hearts},
    {"ImgButtonBg/BtnDiamond", UserActions::Diamonds},
    {"ImgButtonBg/BtnClubs", UserActions::Clubs},
};

} // namespace

BRGame::BRGame(std::vector<PlayingCard> deck, std::int64_t stake, bool secondChance, ResultCallback onResult)
    : ModalLayer(kLayout, {.sound = "fx-popup"}),
      m_deck(std::move(deck)),
      m_stake(stake),
      m_win(stake),
      m_hasSecondChance(secondChance),
      m_onResult(std::move(onResult)),
      m_title(this, "BmpLblTitle"),
      m_centre(require("NodeCenterCard")) {
    add<ScreenMusic>("double-win-bg");
    for (const auto& [button, guess] : kGuessButtons)
        onButton(button, [this, guess = guess] { runFlipAction(guess); });
    onCloseButton("BtnTakeWin", [this] { takeWin(); });
    initState();
    setTitle();
}

// Deck cards 0 to 4 fill the five slots face up, and card 5 waits face down in the centre. The
// deck therefore needs at least six cards, or the checked access in addCard throws.
void BRGame::initState() {
    for (int slot = 0; slot < kHistorySize; ++slot) {
        Card* card = addCard(slot, slotPosition(slot));
        card->showFace();
        card->setScale(kSmallCardScale);
        m_history.push_back(card);
    }
    m_current = addCard(m_deckPosition, {});
}

Card* BRGame::addCard(std::size_t deckPosition, Vec2 position) {
    auto* card = m_centre->add<Card>(m_deck.at(deckPosition));
    card->setPosition(position);
    return card;
}

// The slots are siblings of the centre, so this holds while the table is still popping in.
Vec2 BRGame::slotPosition(int slot) const {
    return layout()->require(fmt::format("Node_{}", slot))->position() - m_centre->position();
}

void BRGame::setTitle() {
    m_title.setText(localized("BRGAME/YOU_WIN", TextUtils::formatWithCommas(m_win)));
}

// The card narrows to nothing, gets its face while it is edge-on, and widens again, which takes
// 0.6 seconds in all. The result is worked out before the animation and carried along to its last
// step.
void BRGame::runFlipAction(UserActions guess) {
    setInteractive(false);
    SoundsHandler::playSfx("double-win-cardflip");
    const int multiplier = m_current->value().getMultiplierFor(guess);
    m_current->runAction(act::sequence({
        act::scaleTo(kHalfFlipSeconds, Vec2{0, 1}, Easing::SineIn),
        act::call([this] { m_current->showFace(); }),
        act::scaleTo(kHalfFlipSeconds, Vec2{1, 1}, Easing::SineOut),
        act::call([this, multiplier] { finishedFlipAction(multiplier); }),
    }));
}

// With a stake of 100, a right colour makes the win 200 and a right suit then makes it 800, so
// taking it reports 700. A wrong guess reports -100, however high the win had risen.
void BRGame::finishedFlipAction(int multiplier) {
    if (multiplier == 0) {
        SoundsHandler::playSfx("double-win-fail");
        // A second chance keeps the win for the game that goes on, and its caller decides at once.
        if (m_hasSecondChance)
            return invokeCopy(m_onResult, -m_stake);
        m_win = 0;
        timers().after(kLossSeconds, [this] { invokeCopy(m_onResult, -m_stake); });
        return;
    }
    // The cap is applied after multiplying. From a win at the cap, a factor of 4 gives about 4
    // quadrillion, which still fits in 64 bits.
    m_win = std::min(m_win * multiplier, kLargestWin);
    SoundsHandler::playSfx("fx-thunder");
    SoundsHandler::playSfx("double-win-win");
    BRGameHandler::showXAnimation(multiplier, this);
    setTitle();
    showNewCard();
}

// The win still stands, because the first loss returned before clearing it. Dropping the flag
// sends the next loss down the final path, and the new card's arrival unlocks the buttons.
void BRGame::continueGame() {
    m_hasSecondChance = false;
    showNewCard();
}

// The old card must join the history before m_current is overwritten, or it would stay in the
// centre with nothing pointing to it. With 52 cards, position 51 is followed by 0.
void BRGame::showNewCard() {
    moveCurrentCardToHistory();
    m_deckPosition = (m_deckPosition + 1) % m_deck.size();
    m_current = addCard(m_deckPosition, {});
    // The new card grows underneath the old one, which is raised to 1 as it leaves.
    m_current->setZ(-1);
    m_current->setScale(kSmallCardScale);
    m_current->runAction(
        act::sequence({act::scaleTo(kDealSeconds, 1, Easing::BackOut), act::call([this] { arrivedCenter(); })}));
}

void BRGame::moveCurrentCardToHistory() {
    for (Card* card : m_history)
        card->runAction(act::moveBy(kDealSeconds, slotPosition(0) - slotPosition(1), Easing::SineInOut));
    // The oldest card slides and fades at once, then removes itself. It leaves the queue
    // immediately, so no later deal touches a node that is gone.
    m_history.front()->runAction(act::sequence({act::fadeOut(kDealSeconds), act::removeSelf()}));
    m_history.pop_front();

    m_current->setZ(1);
    m_current->runAction(act::moveTo(kDealSeconds, slotPosition(kHistorySize - 1), Easing::SineInOut));
    // This runs alongside the move: 0.1 seconds of lifting and 0.3 of shrinking end together with
    // its 0.4.
    m_current->runAction(act::sequence(
        {act::scaleTo(kLiftSeconds, kLiftScale), act::scaleTo(kDealSeconds - kLiftSeconds, kSmallCardScale)}));
    m_history.push_back(m_current);
}

// Locking the buttons first prevents a second report. Taking the win before any guess reports 0.
void BRGame::takeWin() {
    setInteractive(false);
    invokeCopy(m_onResult, m_win - m_stake);
}

} // namespace zx
