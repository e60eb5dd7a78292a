#pragma once

#include "scene/grid/SpinLine.h"

namespace zx {

// Makes a level's reels and puts them into its layout.
class SpinLineFactory {
public:
    explicit SpinLineFactory(const GridContext& context) : m_context(context) {}

    // From left to right, clipped to the grid.
    std::vector<SpinLine*> generateSpinlines() const;

private:
    const GridContext& m_context;
};

// A node in the grid's space whose children show only inside `window`.
engine::Node* addClippedLayer(engine::Node& gridLayout, const engine::Rect& window);

} // namespace zx
