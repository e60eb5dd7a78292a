/*
 * Moves an inner node behind a clipping window, by finger, by a glide or over a set time. Touches
 * on the view and on widgets inside it meet in follow, which drags the content and starts a glide
 * on release; update, run every frame, measures the finger's speed and advances the motion. The
 * ends of the axis are lowestOffset(), zero or negative, and 0; a vertical view shows its top at
 * the lowest. The list sizes the inner node to its items and places them in it.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kUpdateTimer = "ScrollView::update";

// How far a finger travels along the axis before its touch is a drag and no longer a tap.
constexpr double kDragThreshold = 24;
// Past an end the content follows the finger by this share.
constexpr double kOvershootGrip = 0.45;
// The share of the finger's latest speed in the running average that a fling starts with.
constexpr double kVelocitySmoothing = 0.4;
constexpr double kFastestFling = 9000;
constexpr double kRestingSpeed = 12;
constexpr double kRestingDistance = 0.5;
// Rates of decay, per second: of a glide, of a glide past an end, and of the distance past an end.
constexpr double kFriction = 3;
constexpr double kOvershootFriction = 28;
constexpr double kSpringBack = 11;

} // namespace

ScrollView::ScrollView() : m_inner(add<Node>()) {
    setContainer(m_inner);
    setClipsChildren(true);
    setTouchEnabled(true);
}

void ScrollView::onEnter() {
    timers().everyFrame(kUpdateTimer, [this](double seconds) { update(seconds); });
}

void ScrollView::onExit() {
    Panel::onExit();
    // Letting go tells the ancestors but not this view's own follow, so the hold is dropped here.
    m_held = false;
}

void ScrollView::onResized() {
    setInnerSize(m_wantedInnerSize);
}

void ScrollView::setInnerSize(Size wanted) {
    // Uses the height of the last layout, since height() is already the new one when a resize
    // leads here. With a view of 100, content of 300 and y at -200, nothing is hidden above;
    // growing the content to 500 moves y to -400 and the top stays put.
    const double hiddenAbove = m_inner->y() + m_inner->height() - m_laidOutHeight;
    m_wantedInnerSize = wanted;
    m_laidOutHeight = height();
    m_inner->setSize({std::max(wanted.width, width()), std::max(wanted.height, height())});

    const Vec2 lowest{width() - m_inner->width(), height() - m_inner->height()};
    m_inner->setPosition({std::clamp(m_inner->x(), lowest.x, 0.0), std::clamp(lowest.y + hiddenAbove, lowest.y, 0.0)});
}

void ScrollView::setOffset(Vec2 offset) {
    if (offset == m_inner->position())
        return;
    m_inner->setPosition(offset);
    invokeCopy(m_onScroll, ScrollEvent::Moved);
}

double ScrollView::percent() const {
    if (lowestOffset() == 0)
        return 0;
    const double share = std::clamp(along(offset()) / lowestOffset(), 0.0, 1.0);
    // A vertical view of 100 with content of 300 has its lowest offset at -200, so an offset of
    // -50 is a share of 0.25 and reads as 75 percent.
    return 100 * (m_direction == Direction::Horizontal ? share : 1 - share);
}

void ScrollView::jumpToPercent(double percent) {
    stopScrolling();
    const double share = std::clamp(percent / 100, 0.0, 1.0);
    setOffsetAlong(lowestOffset() * (m_direction == Direction::Horizontal ? share : 1 - share));
}

void ScrollView::scrollTo(Vec2 target, double seconds, Easing easing) {
    m_timed = {.from = offset(), .to = target, .seconds = seconds, .easing = easing};
    m_motion = Motion::Timed;
}

void ScrollView::stopScrolling() {
    m_motion = Motion::None;
    m_velocity = 0;
}

void ScrollView::onTouch(TouchPhase phase) {
    // A release outside the view still flings.
    follow(phase == TouchPhase::Cancelled ? TouchPhase::Ended : phase, touch());
}

bool ScrollView::interceptTouch(TouchPhase phase, const Touch& touch) {
    return isEnabled() && isTouchEnabled() && follow(phase, touch);
}

// Whether the touch has become a drag.
bool ScrollView::follow(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        stopScrolling();
        m_held = true;
        m_dragging = false;
        m_draggedThisStep = 0;
    } else if (phase == TouchPhase::Moved) {
        const double position = along(toLocal(touch.position));
        // Once set, the drag lasts until release, even if the finger comes back. Only the way
        // since the previous point is applied, so the content does not leap by the threshold.
        m_dragging |= m_held && std::abs(position - along(toLocal(touch.start))) > kDragThreshold;
        if (m_dragging)
            drag(position - along(toLocal(touch.previous)));
    } else if (std::exchange(m_held, false)) {
        // Without a fling the glide still starts, at speed 0, to bring the content back from past
        // an end.
        const bool isFling = std::exchange(m_dragging, false) && phase == TouchPhase::Ended;
        startInertia(isFling ? std::clamp(m_velocity, -kFastestFling, kFastestFling) : 0);
    }
    return m_dragging;
}

void ScrollView::drag(double distance) {
    // The speed is measured from the finger's full travel, even past an end, where 10 points move
    // the content by 4.5.
    m_draggedThisStep += distance;
    const double target = along(offset()) + distance * (overshoot() == 0 ? 1 : kOvershootGrip);
    setOffsetAlong(m_bounces ? target : std::clamp(target, lowestOffset(), 0.0));
    invokeCopy(m_onScroll, ScrollEvent::Dragged);
}

void ScrollView::startInertia(double velocity) {
    m_velocity = velocity;
    m_motion = Motion::Gliding;
}

void ScrollView::update(double seconds) {
    // A resting finger adds 0, so the speed fades before release. From 100, a move of 10 points in
    // 0.02 seconds gives 0.6 * 100 + 0.4 * 500 = 260.
    if (m_held)
        m_velocity = mix(m_velocity, std::exchange(m_draggedThisStep, 0) / seconds, kVelocitySmoothing);
    if (m_motion == Motion::Gliding)
        glide(seconds);
    else if (m_motion == Motion::Timed)
        advanceTimedScroll(seconds);
}

void ScrollView::glide(double seconds) {
    const double target = along(offset()) + m_velocity * seconds;
    const double inside = std::clamp(target, lowestOffset(), 0.0);
    // What lies 10 points past an end shrinks to about 3.3 in 0.1 seconds. Without bouncing the
    // offset stops dead at the end.
    const double past = m_bounces ? (target - inside) * std::exp(-kSpringBack * seconds) : 0;
    m_velocity *= std::exp(-(target == inside ? kFriction : kOvershootFriction) * seconds);

    const bool isAtRest = std::abs(m_velocity) < kRestingSpeed && std::abs(past) < kRestingDistance;
    // Stopping comes before the move, so that a scroll callback can start a new motion without its
    // being wiped out.
    if (isAtRest)
        stopScrolling();
    setOffsetAlong(isAtRest ? inside : inside + past);
}

void ScrollView::advanceTimedScroll(double seconds) {
    m_timed.elapsed += seconds;
    // A duration of 0 gives 1 at once, with no division.
    const double time = m_timed.elapsed < m_timed.seconds ? m_timed.elapsed / m_timed.seconds : 1;
    if (time == 1)
        stopScrolling();
    setOffset(mix(m_timed.from, m_timed.to, ease(m_timed.easing, time)));
}

double ScrollView::along(Vec2 vector) const {
    return m_direction == Direction::Horizontal ? vector.x : vector.y;
}

void ScrollView::setOffsetAlong(double position) {
    setOffset(m_direction == Direction::Horizontal ? Vec2{position, offset().y} : Vec2{offset().x, position});
}

double ScrollView::lowestOffset() const {
    return along({width() - m_inner->width(), height() - m_inner->height()});
}

double ScrollView::overshoot() const {
    return along(offset()) - std::clamp(along(offset()), lowestOffset(), 0.0);
}

void ListView::addItem(Node* item) {
    addChild(item);
    refresh();
}

void ListView::refresh() {
    const bool isRow = direction() == Direction::Horizontal;
    const auto lengthOf = [isRow](const Rect& box) { return isRow ? box.size.width : box.size.height; };

    // Starting one gap short leaves none after the last item: three of 50 with a spacing of 10
    // give 170.
    double length = -m_spacing;
    for (const Node* item : inner().children())
        length += lengthOf(item->boundingBox()) + m_spacing;
    setInnerSize(isRow ? Size{length, 0} : Size{0, length});

    double travelled = 0;
    // Needs the new inner size, as a column is measured down from its top. Moving by the
    // difference of centres allows for the item's anchor.
    for (Node* item : inner().children()) {
        const Rect box = item->boundingBox();
        const double middle = travelled + lengthOf(box) / 2;
        const Vec2 center = isRow ? Vec2{middle, height() / 2} : Vec2{width() / 2, innerSize().height - middle};
        item->setPosition(item->position() + center - box.center());
        travelled += lengthOf(box) + m_spacing;
    }
}

void ListView::showWholeRows() {
    if (direction() == Direction::Horizontal || inner().children().empty() || innerSize().height <= height())
        return;
    const double row = inner().children().front()->boundingBox().size.height;
    if (row <= 0 || row > height())
        return;
    // A view of 250 with rows of 50 and a spacing of 10 fits 3 rows after the first, so 230 is
    // shown. With the anchor at the bottom, y rises by the other 20.
    const double shown = std::floor((height() - row) / (row + m_spacing)) * (row + m_spacing) + row;
    setY(y() + (1 - anchor().y) * (height() - shown));
    setSize({width(), shown});
    refresh();
}

} // namespace engine
