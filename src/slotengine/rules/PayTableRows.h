#pragma once

#include "slotengine/level/GameModeProperty.h"

namespace zx {

// Rewards are in tenths of the bet. A jackpot number above 0 also pays the level's jackpot.

struct PayTableRowByCount {
    int count = 0;
    int reward = 0;
    int jackpot = 0;
};

struct PayTableRowPrecise {
    int reel = 0;
    int row = 0;
    int reward = 0;
    int jackpot = 0;
};

// A row of a trigger rule carries the properties that the started mode gets.
struct TriggerPayTableRow {
    GameModeProperties properties;
};

struct TriggerPayTableRowByCount : TriggerPayTableRow {
    int count = 0;
};

struct TriggerPayTableRowPrecise : TriggerPayTableRow {
    int reel = 0;
    int row = 0;
};

// The first row, in stored order, that a match of `count` tiles satisfies; null when there is none.
template <typename Row>
const Row* findRowForCount(const std::vector<Row>& rows, int count) {
    for (const Row& row : rows) {
        if (row.count <= count)
            return &row;
    }
    return nullptr;
}

} // namespace zx
