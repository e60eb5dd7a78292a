#pragma once

#include "slotengine/bonus/ZuruRavoBoard.h"

#include <cstdint>

namespace zx {

// Plays the card-pick bonus game without a screen.
class ZuruRavoBonusGameSimulator {
public:
    struct Result {
        std::int64_t win = 0;
        std::int64_t boardValue = 0; // the matched value times the number of cards; nothing is paid for it
    };

    // What a game that ended on a pair of `value` reports.
    static Result makeResult(std::int64_t bet, int value) {
        return {bet * value, std::int64_t{value} * ZuruRavoBoard::kCardCount};
    }

    static Result simulate(std::int64_t bet, const ZuruRavoTables& tables);

private:
    static int getUserInput(const ZuruRavoBoard& board);
};

} // namespace zx
