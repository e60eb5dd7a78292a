/*
 * Lays out half a border as a row of small frame animations and gives each its own start time. The
 * constructor walks the circuit once, adding one child per piece and one delayed start to
 * m_circuit. Playing spawns all those starts together; stopping empties both the list and the
 * children, so nothing is left to play afterwards.
 */
#include "scene/wins/CircularWinBorderAnimationView.h"

#include "engine/actions/Actions.h"

namespace zx {

using namespace engine;

CircularWinBorderAnimationView::CircularWinBorderAnimationView(const CircularWinBorderAnimationData& data,
                                                               const WinBorderCourse& course)
    : m_course(course) {
    const std::string sheet = "win_border/" + data.animationName + ".plist";
    const auto line =
        AnimationView::loadFrames(sheet, data.lineBeginFrames + data.lineEndingFrames, data.animationName + "_l_");
    const auto curve =
        AnimationView::loadFrames(sheet, data.curveBeginFrames + data.curveEndingFrames, data.animationName + "_c_");
    // The scale below needs the first line frame. Without one the view stays empty and its circuit
    // has no starts.
    if (line.empty())
        return;

    constexpr double kOverhang = 1.1;
    setScale(course.cellSize.width * kOverhang / line.front()->size.width);
    // The duration covers this half until its last curve has faded. For 3 rows, 1 column, 4 line
    // frames, and curves of 2 and 6, that is 4 * 4 + 2 * 2 + 6 = 26 frames.
    m_secondsPerFrame = course.duration / ((course.rows + course.columns) * data.lineBeginFrames +
                                           2 * data.curveBeginFrames + data.curveEndingFrames);

    const int lastColumn = course.columns - 1;
    double time = 0;
    // Returns the piece's start and moves time on by its begin frames alone, so the next piece
    // starts while this one fades.
    const auto after = [&](int frames) { return std::exchange(time, time + frames * m_secondsPerFrame); };
    for (int column = 0; column <= lastColumn; ++column)
        addPiece(line, 0, column, static_cast<int>(BorderEdge::Bottom), after(data.lineBeginFrames));
    addPiece(curve, 0, lastColumn, static_cast<int>(BorderCorner::BottomRight), after(data.curveBeginFrames));
    for (int row = 0; row < course.rows; ++row)
        addPiece(line, row, lastColumn, static_cast<int>(BorderEdge::Right), after(data.lineBeginFrames));
    addPiece(curve, course.rows - 1, lastColumn, static_cast<int>(BorderCorner::TopRight), time);
}

void CircularWinBorderAnimationView::addPiece(const std::vector<FrameRef>& frames, int row, int column, int rotation,
                                              double startTime) {
    // Pieces are a cell apart, though they are drawn a little larger than one.
    const Size pitch = m_course.cellSize * (1 / scaleX());
    auto* piece = add<AnimationView>(frames, m_secondsPerFrame);
    // Centres the block on the origin: 3 columns give -1, 0 and 1 cells.
    piece->setPosition(pitch.at({column - (m_course.columns - 1) / 2.0, row - (m_course.rows - 1) / 2.0}));
    piece->setRotation(rotation);
    m_circuit.push_back(act::after(startTime, [piece] { piece->play(); }));
}

void CircularWinBorderAnimationView::playAnimation() {
    const ActionRef circuit = act::spawn(m_circuit);
    runAction(m_course.loop ? act::forever(circuit) : circuit);
}

void CircularWinBorderAnimationView::stopAnimation() {
    // The delayed starts hold plain pointers to the pieces, so they must stop before the pieces
    // are removed.
    stopAllActions();
    m_circuit.clear();
    removeAllChildren();
}

} // namespace zx
