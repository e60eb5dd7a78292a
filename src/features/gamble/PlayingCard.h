#pragma once

namespace zx {

// What the player may do in the gamble.
enum class UserActions { None, Red, Black, TakeWin, Spades, Hearts, Diamonds, Clubs };

// One of the 52 cards, by its number from 0: thirteen spades, then the clubs, the diamonds and the hearts.
struct PlayingCard {
    static constexpr int kLevelsInSuit = 13;
    static constexpr int kDeckSize = 4 * kLevelsInSuit;
    static constexpr int kColorMultiplier = 2;
    static constexpr int kSuitMultiplier = 4;

    // Both count from 1.
    int getCardKindNumber() const { return number / kLevelsInSuit + 1; }
    int getCardLevelNumber() const { return number % kLevelsInSuit + 1; }

    // The two guesses that are right.
    UserActions getCardColor() const { return number < kDeckSize / 2 ? UserActions::Black : UserActions::Red; }
    UserActions getCardType() const {
        using enum UserActions;
        constexpr UserActions kSuits[] = {Spades, Clubs, Diamonds, Hearts};
        return kSuits[number / kLevelsInSuit];
    }

    // 0 for a wrong guess.
    int getMultiplierFor(UserActions guess) const {
        if (guess == getCardColor())
            return kColorMultiplier;
        return guess == getCardType() ? kSuitMultiplier : 0;
    }

    int number = 0;
};

} // namespace zx
