#pragma once

#include "engine/graph/Node.h"

#include <functional>
#include <optional>

// What a player could see on the stage. A node is shown when it and its ancestors are visible and not fully
// transparent.
namespace playtest {

// The shown nodes that go by a path, topmost first. In "a/b", b lies anywhere below a. A step "=TEXT" is a label's
// text. "a|b" goes by either path.
std::vector<engine::Node*> findAllShown(std::string_view path);
// The topmost of those that are on screen, or else of the others; null when there is none.
engine::Node* findShown(std::string_view path);
// Calls `visit` for every shown node, from the back to the front.
void forEachShown(const std::function<void(engine::Node&)>& visit);

engine::Vec2 centerOf(const engine::Node& node);
// Whether its centre is within the picture and within whatever clips it.
bool isOnScreen(const engine::Node& node);
// Its own, or that of the first shown label below it.
std::optional<std::string> textOf(const engine::Node& node);

// The shown nodes that have a name or a text, a line each.
std::string describeTree();

} // namespace playtest
