#pragma once

#include "engine/base/Log.h"
#include "engine/graph/Node.h"

// Look-up of nodes that a layout may or may not have. For one that it must have, use Node::require.
namespace zx::UIChildCaster {

// The direct child of that name, or null. A name is never a path: as every look-up of the engine reads a "/" as a step
// down, no child answers to one. One of another kind is a fault of the layout, and is logged.
template <class T = engine::Node>
T* getChildByName(const engine::Node* parent, std::string_view name) {
    const bool isPath = name.find('/') != std::string_view::npos;
    engine::Node* child = parent && !isPath ? parent->child(name) : nullptr;
    T* typed = dynamic_cast<T*>(child);
    if (child && !typed)
        engine::log::error("\"{}\" in \"{}\" is the wrong kind of node", name, parent->name());
    return typed;
}

// A direct child first, else the first hit in the children's subtrees.
inline engine::Node* _findChildByNameRecursively(const engine::Node* parent, std::string_view name) {
    return parent ? parent->find(name) : nullptr;
}

} // namespace zx::UIChildCaster
