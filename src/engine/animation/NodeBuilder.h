#pragma once

#include "engine/base/Value.h"
#include "engine/graph/Node.h"

#include <optional>
#include <string>

namespace engine {

// Builds the tree that a node of a layout file describes. `file` is for errors.
Node* buildNode(const Value& description, std::string_view file);
// The same tree of plain nodes, each with the names, place, size, scale and rotation that buildNode gives it, and
// nothing made from the files that it names: the shape of a layout, to measure before the layout is opened. Their tags
// tell only which stand for nested layouts.
Node* buildShape(const Value& description, std::string_view file);
// Whether a node of such a tree stands for a nested layout, as one that names no tag of its own does.
bool isNestedShape(const Node& node);
// What buildNode would log of the node itself, not of its children, after the file's name: that its type is unknown.
// Nothing when it is known.
std::optional<std::string> nodeFault(const Value& description);

// While one lives, buildNode counts the nodes that it makes, those of nested layouts and skeletons too; past the bound
// of one layout's nodes (engine/files/ReadBounds.h) it makes only bare ones, and the tree is to be refused. The
// outermost of nested budgets counts for all.
class NodeBudget {
public:
    NodeBudget();
    ~NodeBudget();
    NodeBudget(const NodeBudget&) = delete;
    NodeBudget& operator=(const NodeBudget&) = delete;

    bool isSpent() const;
    // By the outermost budget's build, so far.
    std::size_t nodesBuilt() const;
    // The one that logs a refusal.
    bool isOutermost() const { return m_outermost; }

private:
    bool m_outermost = false;
};

// The nodes that a description makes itself, without the layouts and skeletons that it names.
std::size_t countNodes(const Value& description);
// Drops every member that the builder does not read, in the node and below.
void keepBuiltMembers(Value& description);

// Loads a list of sheets, each from `folder` or else from the search paths.
void loadSheets(const Value& names, const std::string& folder);

// From [r, g, b] or [r, g, b, a].
Color toColor(const Value& channels);

} // namespace engine
