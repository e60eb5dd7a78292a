#pragma once

#include "engine/actions/Easing.h"
#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Node;

// The key frames of one property of one node.
struct Track {
    enum class Property { X, Y, ScaleX, ScaleY, Rotation, Opacity, Color, Visible, Image };

    struct Key {
        int frame = 0;
        // Leads to the next key.
        Easing easing = Easing::Linear;
        double number = 0;
        Color color;
        std::string image;
    };

    // Gives the node the track's value at that frame.
    void apply(Node& node, double frame) const;

    int nodeId = 0;
    Property property = Property::X;
    // At least one, ascending.
    std::vector<Key> keys;
};

// What all the timelines of one layout share.
struct TimelineData {
    struct Section {
        int first = 0;
        int last = 0;
    };

    struct FrameEvent {
        int frame = 0;
        std::string name;
    };

    // What cannot be read is logged and left out.
    static std::shared_ptr<const TimelineData> parse(const Value& description, std::string_view file);
    // What parse would log first, after the file's name; nothing when it can read the description whole.
    static std::optional<std::string> fault(const Value& description);
    // What a description would make: its tracks, their keys, its events and its sections.
    static std::size_t countKeys(const Value& description);

    std::string file;
    int duration = 0;
    std::map<std::string, Section, std::less<>> sections;
    // Ascending.
    std::vector<FrameEvent> events;
    std::vector<Track> tracks;
};

} // namespace engine
