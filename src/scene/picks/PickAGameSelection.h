#pragma once

#include "scene/celebrations/AnimationLayer.h"

namespace zx {

// What one card says of its game mode.
struct PickAGameCardInfo {
    static constexpr int kNoMultiplier = -1;

    std::string image;
    std::string title;
    std::string subtitle;
    int freeSpinCount = 0;
    // The first three are shown.
    std::vector<std::string> options;
    int multiplier = kNoMultiplier;
};

// Two to four cards, each a game mode. The first that the player touches is chosen.
class PickAGameSelection : public AnimationLayer {
public:
    static constexpr std::string_view kLayout = "Animation_All_Cards.csb";
    using PickCallback = std::function<void(int cardIndex)>;

    static void addSearchPath();

    // Shows the first four of the cards, of which there is at least one. When there is nothing to choose between, or
    // the screen cannot be built, the first is reported at once.
    static void displayPickAGameMode(engine::Node* parent, const std::vector<PickAGameCardInfo>& cards, bool sound,
                                     const PickCallback& onPicked);

    PickAGameSelection(const std::vector<PickAGameCardInfo>& cards, bool sound, PickCallback onPicked);

private:
    void arrangeCards(std::size_t count);
    void fillCardInfo(engine::Node* card, const PickAGameCardInfo& info);

    void playAppearingAnimation();
    void playCardAppearingAnimation(std::size_t index);
    void playParticleAppearingAnimation();
    void cardPressed(int index);
    void playTouchEffect(int chosen);
    void playDisappearingAnimation(int chosen);
    void playSelectCardAnimation(int index);
    void raiseCallback(int index);

    const PickCallback m_onPicked;
    std::vector<engine::Node*> m_cards;
};

} // namespace zx
