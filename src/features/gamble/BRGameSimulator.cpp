/*
 * Deals shuffled decks for the real gamble, and plays whole gambles with random choices to see
 * what factor they end on.
 */
#include "features/gamble/BRGameSimulator.h"

#include "engine/base/Clock.h"
#include "slotengine/spin/RandomStream.h"

namespace zx::BRGameSimulator {

// The deck has a generator of its own, so that a gamble leaves the reels' chances alone.
std::vector<PlayingCard> shuffleCards() {
    // Seeded on the first call and kept, so later decks continue the same random sequence.
    static RandomStream stream(engine::nextSeed());
    std::vector<PlayingCard> deck;
    deck.reserve(PlayingCard::kDeckSize);
    for (int number = 0; number < PlayingCard::kDeckSize; ++number)
        deck.push_back({number});
    stream.shuffle(deck);
    return deck;
}

UserActions getUserInput() {
    constexpr auto kFirst = static_cast<double>(UserActions::Red);
    constexpr auto kLast = static_cast<double>(UserActions::Clubs);
    // The cast cuts off the fraction, so the range must reach one past the last choice: draws from
    // 7 up to 8 become 7, Clubs.
    return static_cast<UserActions>(
        static_cast<int>(RandomStream(engine::nextSeed()).getRandomNumber(kFirst, kLast + 1)));
}

// A right colour, a right suit and then taking the win give 1 * 2 * 4 = 8. Stopping at once gives
// 1, and a wrong guess 0.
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
