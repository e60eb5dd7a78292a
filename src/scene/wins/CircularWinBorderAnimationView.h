#pragma once

#include "scene/wins/AnimationView.h"
#include "scene/wins/WinAnimationsManager.h"

namespace zx {

// The block of cells that a border runs round, and how.
struct WinBorderCourse {
    engine::Size cellSize;
    double duration = 1;
    int rows = 1;
    int columns = 1;
    bool loop = false;
};

class IWinBorderAnimationView : public engine::Node {
public:
    virtual void playAnimation() = 0;
    // For good.
    virtual void stopAnimation() = 0;
};

// Half of a border's circuit: along the bottom of the block, round the corner, up its right side and round the next.
// A second one, turned by 180 degrees, runs the other half.
class CircularWinBorderAnimationView final : public IWinBorderAnimationView {
public:
    CircularWinBorderAnimationView(const CircularWinBorderAnimationData& data, const WinBorderCourse& course);

    void playAnimation() override;
    void stopAnimation() override;

private:
    // The pictures show the top edge and the top left corner; these are the turns that make the others.
    enum class BorderEdge { Right = 90, Bottom = 180 };
    enum class BorderCorner { TopRight = 90, BottomRight = 180 };

    // Adds the piece that lights up `startTime` into the circuit.
    void addPiece(const std::vector<engine::FrameRef>& frames, int row, int column, int rotation, double startTime);

    WinBorderCourse m_course;
    double m_secondsPerFrame = 0;
    std::vector<engine::ActionRef> m_circuit;
};

} // namespace zx
