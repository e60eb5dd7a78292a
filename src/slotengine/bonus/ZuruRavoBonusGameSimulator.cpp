/*
 * Plays the card game to its end with random picks, using the same board rules as a real game.
 */
#include "slotengine/bonus/ZuruRavoBonusGameSimulator.h"

#include "slotengine/spin/RandomNumberGenerator.h"

namespace zx {

ZuruRavoBonusGameSimulator::Result ZuruRavoBonusGameSimulator::simulate(std::int64_t bet,
                                                                        const ZuruRavoTables& tables) {
    ZuruRavoBoard board(tables);
    // This ends because the board accepts only tables that can be finished: the built-in first row
    // has five distinct values, so the sixth card matches at the latest.
    while (true) {
        const int match = board.findWin(getUserInput(board));
        if (match == ZuruRavoBoard::kHigherWin)
            board.dealNextLevel();
        else if (match != ZuruRavoBoard::kNoMatch)
            return makeResult(bet, match);
    }
}

int ZuruRavoBonusGameSimulator::getUserInput(const ZuruRavoBoard& board) {
    while (true) {
        const int position = RandomNumberGenerator::getRandomInteger(0, ZuruRavoBoard::kCardCount - 1);
        if (!board.isTurned(position))
            return position;
    }
}

} // namespace zx
