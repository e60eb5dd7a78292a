#include "features/gamble/BRGameSimulator.h"

#include "slotengine/spin/RandomNumberGenerator.h"

namespace zx::BRGameSimulator {

std::vector<PlayingCard> shuffleCards() {
    std::vector<PlayingCard> deck;
    deck.reserve(PlayingCard::kDeckSize);
    for (int number = 0; number < PlayingCard::kDeckSize; ++number)
        deck.push_back({number});
    RandomNumberGenerator::shuffle(deck);
    return deck;
}

UserActions getUserInput() {
    return static_cast<UserActions>(RandomNumberGenerator::getRandomInteger(static_cast<int>(UserActions::Red),
                                                                            static_cast<int>(UserActions::Clubs)));
}

std::int64_t simulate() {
    std::int64_t factor = 1;
    for (const PlayingCard card : shuffleCards()) {
        const UserActions choice = getUserInput();
        if (choice == UserActions::TakeWin || factor == 0)
            break;
        factor *= card.getMultiplierFor(choice);
    }
    return factor;
}

} // namespace zx::BRGameSimulator
