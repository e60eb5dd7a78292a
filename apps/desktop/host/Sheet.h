#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

// What would cover the game on a phone: a store's sheet, a video, a login page.
struct Sheet {
    struct Choice {
        // The button's text. In lower case it is the answer that picks it, and after "standin_" its node's name.
        std::string text;
        // Called once the game is in the foreground again.
        std::function<void()> onChosen;
        // Of the house kit: green, gold, blue, violet, red or grey.
        std::string style = "green";
    };

    std::string title;
    // Says plainly that this is a stand-in: "Test store: no money is charged".
    std::string notice;
    // What is being bought, shared or shown.
    std::string detail;
    // A frame or a picture file.
    std::string picture = "kit-gift.png";
    // One to four.
    std::vector<Choice> choices;
    // The answer that the back key gives; empty for none.
    std::string backAnswer;
    // Above 0, a bar fills for that long, and then the first choice, which has no button, is taken.
    double playSeconds = 0;
};

} // namespace host
