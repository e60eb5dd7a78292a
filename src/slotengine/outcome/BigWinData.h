#pragma once

namespace zx {

// The wins, in multiples of the bet, above which each celebration begins. A first threshold of 0 means none at all.
struct BigWinData {
    float bigWin = 0.0f;
    float megaWin = 0.0f;
    float zunovexaWin = 0.0f;
};

struct BigWinDataPerRtp {
    BigWinData regular;
    BigWinData highRtp;
};

} // namespace zx
