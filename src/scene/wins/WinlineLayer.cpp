/*
 * Draws the win lines once, up front, and afterwards only switches them on and off. The layer adds
 * one child per line in list order, so a line's index is also its child index; any other child
 * added before them would shift that match.
 */
#include "scene/wins/WinlineLayer.h"

#include "scene/grid/SlotGridStructure.h"

namespace zx {

using namespace engine;

namespace {

constexpr double kLineRadius = 5;
constexpr std::array<Color, 7> kPalette{
    {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 0, 255}, {255, 128, 0}, kGrey}};

} // namespace

WinlineDisplay::WinlineDisplay(const Winline& line, const SlotGridStructure& structure, Color color) {
    std::vector<Vec2> points;
    // Stops at the shorter of the line and the grid, so neither is read past its end.
    for (int reel = 0; reel < std::min<int>(std::ssize(line), structure.getReelCount()); ++reel)
        points.push_back(structure.getCellCenter({reel, line[reel]}));
    if (points.empty())
        return;
    points.insert(points.begin(), {structure.getBounds().minX(), points.front().y});
    points.push_back({structure.getBounds().maxX(), points.back().y});

    // The strokes lie on top of each other, so they must go from widest to narrowest: radii 9.5,
    // 7.25, 5 and 2.25. In another order a wide stroke would cover the narrower ones.
    const auto stroke = [&](double radius, Color strokeColor) {
        for (std::size_t i = 1; i < points.size(); ++i)
            addSegment(points[i - 1], points[i], radius, strokeColor);
    };
    // A dark rim keeps it readable on any symbol, and a pale core makes it glow.
    stroke(kLineRadius * 1.9, mix(color, kBlack, 0.7));
    stroke(kLineRadius * 1.45, color);
    stroke(kLineRadius, mix(color, kWhite, 0.4));
    stroke(kLineRadius * 0.45, mix(color, kWhite, 0.9));
}

WinlineLayer::WinlineLayer(const Winlines& lines, const SlotGridStructure& structure) {
    setName("winlines");
    // Colours repeat after seven lines: index 7 takes the first colour again.
    for (std::size_t i = 0; i < lines.size(); ++i)
        add<WinlineDisplay>(lines[i], structure, kPalette[i % kPalette.size()]);
    hideAllWinlines();
}

void WinlineLayer::displayWinline(int index) {
    if (index >= 0 && index < std::ssize(children()))
        children()[index]->setVisible(true);
}

void WinlineLayer::displayAllWinlinesOfWin(const std::vector<int>& indices) {
    for (const int index : indices)
        displayWinline(index);
}

void WinlineLayer::hideAllWinlines() {
    for (Node* line : children())
        line->setVisible(false);
}

} // namespace zx
