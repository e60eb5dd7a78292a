#pragma once

#include "engine/base/Value.h"
#include "engine/graph/Node.h"

namespace engine {

// Builds the tree that a node of a layout file describes. `file` is for errors.
Node* buildNode(const Value& description, std::string_view file);

// Loads a list of sheets, each from `folder` or else from the search paths.
void loadSheets(const Value& names, const std::string& folder);

// From [r, g, b] or [r, g, b, a].
Color toColor(const Value& channels);

} // namespace engine
