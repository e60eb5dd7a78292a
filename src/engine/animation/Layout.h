#pragma once

#include "engine/animation/Timeline.h"
#include "engine/base/Value.h"
#include "engine/graph/Node.h"

#include <optional>
#include <string>

// Layout files (".csb"), found on the search paths and cached by resolved path.
namespace engine {

// A new node tree, with the sheets that it names loaded. Null, with a logged error, when the file is missing or broken.
Node* loadLayout(std::string_view file);
// The same, laid out to the visible size.
Node* loadScreenLayout(std::string_view file);

// A new instance of the file's timeline, an empty one if it has none. Null as for loadLayout.
Ref<Timeline> loadTimeline(std::string_view file);
// The same, running on `node` and waiting to be played. Never null: a broken file gives an empty timeline.
Ref<Timeline> runTimeline(Node* node, std::string_view file);
// The timeline that a nested layout brought with it; null when the node is none.
Timeline* nestedTimeline(const Node* node);

// Why a layout's document is no layout, or holds more nodes or timeline keys than one may (engine/files/ReadBounds.h),
// without what it nests; nothing when it is one.
std::optional<std::string> layoutFault(const Value& document);
// The tracks, keys, events and sections of all of a layout's timelines, as the cache keeps them.
std::size_t timelineEntries(const Value& document);

// Forgets what was read, after files have been replaced on disk.
void clearLayoutCache();

} // namespace engine
