#pragma once

#include "engine/ui/Image.h"

namespace zx {

// The card of one of our other games in the lobby's row, with a button that installs it or plays it.
class MoreGameButton final : public engine::Image {
public:
    // Null when the picture is not there.
    static MoreGameButton* create(int index, const std::string& imagePath);
    MoreGameButton(int index, const std::string& imagePath);

private:
    void installButtonPressed() const;
    void playButtonPressed() const;

    // The list may be built anew while the card is on screen, so the card goes by the game and not by its place.
    std::string m_packageName;
};

} // namespace zx
