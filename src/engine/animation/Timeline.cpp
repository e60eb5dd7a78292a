/*
 * Moves a play head over shared key frames and poses the nodes that the tracks name. The play
 * methods place the head and resume; start finds the nodes; advance then moves the head, poses,
 * fires events and handles the end, in that order. Callbacks may play something else midway, which
 * a changed m_take reveals.
 */
#include "engine/animation/Timeline.h"

#include "engine/animation/TimelineData.h"
#include "engine/base/Log.h"
#include "engine/graph/Node.h"

namespace engine {
namespace {

constexpr double kFramesPerSecond = 60;
constexpr double kTolerance = 1e-6;

} // namespace

Timeline::Timeline(std::shared_ptr<const TimelineData> data)
    : m_data(data ? std::move(data) : std::make_shared<TimelineData>()) {}

Ref<Timeline> Timeline::clone() const {
    return create<Timeline>(m_data);
}

bool Timeline::hasSection(std::string_view section) const {
    return m_data->sections.contains(section);
}

int Timeline::duration() const {
    return m_data->duration;
}

double Timeline::sectionSeconds(std::string_view section) const {
    const auto found = m_data->sections.find(section);
    return found == m_data->sections.end() ? 0 : (found->second.last - found->second.first) / kFramesPerSecond;
}

void Timeline::play(std::string_view section, Playback playback) {
    if (const auto found = m_data->sections.find(section); found != m_data->sections.end())
        return playFrames(found->second.first, found->second.last, playback);
    // A timeline without a file stands in for one whose loss has been logged already.
    if (!m_data->file.empty())
        log::error("{}: there is no animation '{}'", log::excerpt(m_data->file), log::excerpt(section));
    playNothing();
}

void Timeline::playFrames(int first, int last, Playback playback) {
    seek(first);
    m_first = first;
    // A range given backwards shrinks to its first frame: 30 to 10 plays as 30 to 30.
    m_last = std::max(first, last);
    m_playback = playback;
    resume();
}

void Timeline::playNothing() {
    ++m_take;
    m_onEnd = nullptr;
    m_first = m_last = currentFrame();
    // At frame 12.7, m_last is 12 and the next event frame 13, so the step that ends it finds no
    // event to fire.
    m_nextEventFrame = m_last + 1;
    m_playback = Playback::Once;
    resume();
}

void Timeline::playThen(std::string_view section, std::function<void()> onEnd) {
    play(section);
    // Set after play, which clears m_onEnd on every path. For an unknown section it still runs,
    // once playNothing ends.
    m_onEnd = std::move(onEnd);
}

void Timeline::pause() {
    m_playing = false;
}

void Timeline::pauseAt(int frame) {
    pause();
    seek(frame);
}

void Timeline::resume() {
    m_playing = true;
    if (m_node && !isRunning())
        m_node->runAction(this);
}

// The event frame is the new frame itself, so an event right there still fires. Until the first
// seek, pose leaves the nodes as the layout made them.
void Timeline::seek(int frame) {
    ++m_take;
    m_onEnd = nullptr;
    m_frame = m_nextEventFrame = frame;
    m_hasPose = true;
    pose();
}

void Timeline::start(Node& target) {
    if (m_node.get() != &target)
        bind(target);
    pose();
}

// Breadth first, so that of several copies of the layout the nearest is taken, and among equals the one on top.
void Timeline::bind(Node& root) {
    m_node = &root;
    std::unordered_map<int, Node*> nodeById;
    std::vector<Node*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        // emplace keeps the first node met for an id.
        for (const int id : node->trackIds())
            nodeById.emplace(id, node);
        queue.insert(queue.end(), node->children().rbegin(), node->children().rend());
    }
    m_targets.clear();
    // One target for each track, in the same order, as pose pairs them by index. An id that no
    // node has gives null, and pose skips its track.
    for (const Track& track : m_data->tracks)
        m_targets.emplace_back(nodeById[track.nodeId]);
}

void Timeline::pose() {
    if (!m_hasPose)
        return;
    for (std::size_t i = 0; i < m_targets.size(); ++i)
        if (Node* target = m_targets[i])
            m_data->tracks[i].apply(*target, m_frame);
}

std::optional<double> Timeline::advance(Node&, const Step& step) {
    if (m_playing) {
        const double reached = m_frame + step.seconds() * kFramesPerSecond * std::max(m_speed, 0.0);
        // The tolerance absorbs rounding: with m_last at 90, a head at 89.9999995 is at the end.
        const bool isAtEnd = reached + kTolerance >= m_last;
        m_frame = isAtEnd ? m_last : reached;
        pose();
        if (fireEvents(step) && isAtEnd)
            reachEnd(reached - m_last);
    }
    return m_playing || m_permanent ? std::nullopt : std::optional(0.0);
}

// False when a callback has stopped the timeline or played something else.
bool Timeline::fireEvents(const Step& step) {
    const std::uint64_t take = m_take;
    const int upTo = static_cast<int>(m_frame + kTolerance);
    // Moved on before any callback runs, so no frame fires twice. With 11 next, a step to 12.5
    // fires the events of 11 and 12 and leaves 13 next.
    const int from = std::exchange(m_nextEventFrame, std::max(m_nextEventFrame, upTo + 1));
    for (const auto& event : m_data->events) {
        if (event.frame < from || event.frame > upTo)
            continue;
        invokeCopy(m_onFrameEvent, event.name);
        if (take != m_take || step.isAborted())
            return false;
    }
    return m_playing;
}

void Timeline::reachEnd(double surplusFrames) {
    if (m_playback == Playback::Loop) {
        // The surplus carries over: a loop from 0 to 60 that reaches 62.5 goes on at 2.5. fmod
        // drops whole loops that a long step skips, and a loop of a single frame avoids dividing
        // by zero.
        m_frame = m_first + (m_last > m_first ? std::fmod(std::max(surplusFrames, 0.0), m_last - m_first) : 0);
        m_nextEventFrame = m_first;
    } else {
        m_playing = false;
    }
    // Taken out before the callbacks, because m_onLastFrame may play another section, which would
    // clear it uncalled.
    auto onEnd = std::exchange(m_onEnd, nullptr);
    invokeCopy(m_onLastFrame);
    invokeOnce(onEnd);
}

} // namespace engine
