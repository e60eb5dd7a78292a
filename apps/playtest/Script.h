#pragma once

#include "Command.h"

namespace playtest {

// Words are parted by blanks, "double quotes" keep them together (with \" \\ and \n), and # starts a comment.
std::vector<std::string> splitWords(std::string_view text);

// A script, with its repeats and includes unrolled.
struct Script {
    struct Line {
        // "FILE:NUMBER: TEXT", for messages.
        std::string source;
        Call call;
        // It is skipped once any of these remembered values is a number above 0.
        std::vector<std::string> skippedOnceSet;
    };

    // "-" is standard input. Throws a Failure that names the first bad line.
    static Script read(const std::string& path);

    // The words of its `options` lines.
    std::vector<std::string> options;
    std::vector<Line> lines;
};

} // namespace playtest
