#pragma once

#include "engine/actions/Action.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TimelineData;

enum class Playback { Once, Loop };

// Plays a layout's key frames, at 60 frames a second, on the nodes below whichever node runs it.
// It may be told to play before or after it is run. When it stops playing it leaves its node's actions, so finished
// ones do not pile up; whoever holds it may play it again, and it goes back to that node by itself.
class Timeline : public Action {
public:
    explicit Timeline(std::shared_ptr<const TimelineData> data);

    // A fresh timeline of the same layout.
    Ref<Timeline> clone() const;

    bool hasSection(std::string_view section) const;
    // In frames.
    int duration() const;
    double sectionSeconds(std::string_view section) const;

    // Each takes the first pose at once. An unknown section is logged, and ends on the next step.
    void play(std::string_view section, Playback playback = Playback::Once);
    void playFrames(int first, int last, Playback playback = Playback::Once);
    void playAll(Playback playback = Playback::Once) { playFrames(0, duration(), playback); }
    // Keeps the pose, and ends on the next step.
    void playNothing();
    // Plays a section once and then calls back, unless something else is played first.
    void playThen(std::string_view section, std::function<void()> onEnd);
    // The pose stays.
    void pause();
    void pauseAt(int frame);
    void resume();
    bool isPlaying() const { return m_playing; }
    int currentFrame() const { return static_cast<int>(m_frame); }
    void setSpeed(double speed) { m_speed = speed; }

    // Called at each end, of every loop too, and never on a stop or a restart. It may start the next section.
    void setLastFrameCallback(std::function<void()> callback) { m_onLastFrame = std::move(callback); }
    // Called once for each named event that playing passes.
    void setFrameEventCallback(std::function<void(const std::string&)> callback) {
        m_onFrameEvent = std::move(callback);
    }

    // Makes it stay among its node's actions while it is not playing.
    void setPermanent() { m_permanent = true; }

    void start(Node& target) override;
    std::optional<double> advance(Node& target, const Step& step) override;

private:
    void bind(Node& root);
    void pose();
    void seek(int frame);
    bool fireEvents(const Step& step);
    void reachEnd(double surplusFrames);

    std::shared_ptr<const TimelineData> m_data;
    WeakRef<Node> m_node;
    // The node of each track.
    std::vector<WeakRef<Node>> m_targets;

    double m_frame = 0;
    int m_first = 0;
    int m_last = 0;
    // Events before this frame have fired.
    int m_nextEventFrame = 0;
    double m_speed = 1;
    Playback m_playback = Playback::Once;
    bool m_playing = false;
    bool m_hasPose = false;
    bool m_permanent = false;
    // Changes whenever the play head is put somewhere else.
    std::uint64_t m_take = 0;

    std::function<void()> m_onLastFrame;
    std::function<void()> m_onEnd;
    std::function<void(const std::string&)> m_onFrameEvent;
};

} // namespace engine
