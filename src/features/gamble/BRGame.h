#pragma once

#include "core/common/Ui.h"
#include "core/popups/ModalLayer.h"
#include "features/gamble/Card.h"

#include <deque>

namespace zx {

// The black-or-red gamble. The player guesses the colour or the suit of one card after another, until a wrong guess
// loses everything or they take the win. It reports the win less the stake, and whoever opened it closes it.
class BRGame final : public ModalLayer {
public:
    using ResultCallback = std::function<void(std::int64_t gain)>;
    static constexpr std::string_view kLayout = "BRGame.csb";

    // The deck is walked in a circle, and its first five cards start face up.
    // With a second chance, the first loss is reported but keeps the win, for continueGame.
    BRGame(std::vector<PlayingCard> deck, std::int64_t stake, bool secondChance, ResultCallback onResult);

    // Deals on after a loss; the next one is final.
    void continueGame();

private:
    static constexpr int kHistorySize = 5;

    void initState();
    Card* addCard(std::size_t deckPosition, engine::Vec2 position);
    engine::Vec2 slotPosition(int slot) const;
    void setTitle();

    void runFlipAction(UserActions guess);
    void finishedFlipAction(int multiplier);
    void showNewCard();
    void moveCurrentCardToHistory();
    void arrivedCenter() { setInteractive(true); }
    void takeWin();

    const std::vector<PlayingCard> m_deck;
    const std::int64_t m_stake;
    std::int64_t m_win;
    bool m_hasSecondChance;
    ResultCallback m_onResult;

    ui::FittedLabel m_title;
    // The cards are its children.
    engine::Node* m_centre;
    std::size_t m_deckPosition = kHistorySize;
    Card* m_current = nullptr;
    // Oldest first.
    std::deque<Card*> m_history;
};

} // namespace zx
