/*
 * Turns a layout's description into tracks, events and sections, and sets a node's property from a
 * track at any frame. parse and fault both rely on parseTrack, so they judge a track alike. It
 * also secures what apply needs: at least one key, in ascending order.
 */
#include "engine/animation/TimelineData.h"

#include "engine/animation/NodeBuilder.h"
#include "engine/base/Log.h"
#include "engine/graph/Sprite.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// In the order of Track::Property.
constexpr std::array<std::string_view, 9> kPropertyNames{"x",       "y",     "scaleX",  "scaleY", "rotation",
                                                         "opacity", "color", "visible", "image"};

// Ten hours: far beyond any animation, and far from overflowing.
constexpr int kLastPossibleFrame = 10 * 60 * 60 * 60;

// Frames are kept in range: -5 becomes 0, and 3000000 becomes 2160000.
int toFrame(const Value& value) {
    return std::clamp(value.asInt(), 0, kLastPossibleFrame);
}

// A key lists its frame, value and easing name; an unknown easing becomes linear. The value is
// read as a number and as a colour whatever the property, and apply uses the one that fits.
Track::Key parseKey(const Value& key, Track::Property property) {
    const Value& value = key.at(1);
    return {.frame = toFrame(key.at(0)),
            .easing = easingNamed(key.at(2).asString()).value_or(Easing::Linear),
            .number = value.asDouble(),
            .color = toColor(value),
            .image = property == Track::Property::Image ? value.asString() : std::string()};
}

std::optional<Track> parseTrack(const Value& description) {
    const auto* name = std::ranges::find(kPropertyNames, description["property"].asString());
    if (name == kPropertyNames.end() || description["keys"].asList().empty())
        return std::nullopt;
    // The name's index is the enum's value: "rotation" is at 4, as is Property::Rotation. A
    // property added to one list must go to the same place in the other.
    Track track{description["node"].asInt(), static_cast<Track::Property>(name - kPropertyNames.begin())};
    for (const Value& key : description["keys"].asList())
        track.keys.push_back(parseKey(key, track.property));
    // Stable, so two keys on one frame keep their written order and make a jump: values lead up to
    // the first, and from that frame on the second holds.
    std::ranges::stable_sort(track.keys, {}, &Track::Key::frame);
    return track;
}

std::string unreadableTrack(std::string_view property) {
    return fmt::format("a track of '{}' cannot be read", log::excerpt(property));
}

// The node keeps its size, which the layout has settled.
void showImage(Node& node, std::string_view name) {
    const Size size = node.size();
    if (auto* sprite = dynamic_cast<Sprite*>(&node))
        sprite->setImage(name);
    else if (auto* image = dynamic_cast<Image*>(&node))
        image->setImage(name);
    // A node without a size is left with whatever size setImage gives it.
    if (size != Size{})
        node.setSize(size);
}

} // namespace

// Finds the keys around the frame and blends them. With linear keys of 0 at frame 10 and 100 at
// frame 20, frame 15 gives an amount of 0.5 and the number 50. Before the first key and from the
// last one on, both ends are the same key, whose value holds. Otherwise the frames differ, so the
// division is never by zero.
void Track::apply(Node& node, double frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    const Key& from = next == keys.begin() ? *next : *(next - 1);
    const Key& to = next == keys.end() ? from : *next;
    const double amount = &from == &to ? 0 : ease(from.easing, (frame - from.frame) / (to.frame - from.frame));
    const double number = mix(from.number, to.number, amount);

    switch (property) {
    // Position keys are offsets from the pin point, while the other properties are set outright.
    case Property::X: return node.setX(node.pinPoint().x + number);
    case Property::Y: return node.setY(node.pinPoint().y + number);
    case Property::ScaleX: return node.setScaleX(number);
    case Property::ScaleY: return node.setScaleY(number);
    case Property::Rotation: return node.setRotation(number);
    case Property::Opacity: return node.setOpacity(toChannel(number));
    case Property::Color: return node.setColor(mix(from.color, to.color, amount));
    // Visibility and images cannot be blended, so they hold the earlier key's value until the next
    // key.
    case Property::Visible: return node.setVisible(from.number != 0);
    case Property::Image: return showImage(node, from.image);
    }
}

std::size_t TimelineData::countKeys(const Value& description) {
    std::size_t count = description["sections"].asMap().size() + description["events"].asList().size();
    // A track counts as one besides its keys, so one with three keys adds four, whether or not it
    // can be read.
    for (const Value& track : description["tracks"].asList())
        count += 1 + track["keys"].asList().size();
    return count;
}

std::shared_ptr<const TimelineData> TimelineData::parse(const Value& description, std::string_view file) {
    auto data = std::make_shared<TimelineData>();
    data->file = file;
    data->duration = toFrame(description["duration"]);
    for (const auto& [name, range] : description["sections"].asMap())
        data->sections[name] = {toFrame(range.at(0)), toFrame(range.at(1))};
    for (const Value& event : description["events"].asList())
        data->events.push_back({toFrame(event.at(0)), event.at(1).asString()});
    // Stable, so events on one frame fire in their written order.
    std::ranges::stable_sort(data->events, {}, &FrameEvent::frame);

    // Of the tracks that cannot be read, one line tells the first and how many there are.
    std::size_t unreadable = 0;
    std::string first;
    for (const Value& entry : description["tracks"].asList()) {
        if (auto track = parseTrack(entry))
            data->tracks.push_back(std::move(*track));
        else if (unreadable++ == 0)
            first = entry["property"].asString();
    }
    if (unreadable == 1)
        log::error("{}: {}", log::excerpt(file), unreadableTrack(first));
    else if (unreadable > 1)
        log::error("{}: {} tracks cannot be read, the first of '{}'", log::excerpt(file), unreadable,
                   log::excerpt(first));
    return data;
}

// Looks at tracks alone, since parse takes sections and events without rejecting them.
std::optional<std::string> TimelineData::fault(const Value& description) {
    for (const Value& entry : description["tracks"].asList()) {
        if (!parseTrack(entry))
            return unreadableTrack(entry["property"].asString());
    }
    return std::nullopt;
}

} // namespace engine
