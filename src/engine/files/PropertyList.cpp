/*
 * Reads XML property lists into Value trees and writes them back, by way of libplist's own nodes.
 * A text first passes checks of its size, its closing tag and its count and depth of values, and
 * only then does the library build nodes, which are copied recursively into Values and freed.
 * Writing goes the other way, from Values to nodes to XML. What the library allocates is held by
 * owning pointers, so that it is released on each way out.
 */
#include "engine/files/PropertyList.h"

#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/ReadBounds.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <plist/plist.h>

namespace engine {
namespace {

using OwnedNode = std::unique_ptr<void, decltype(&plist_free)>;
using Allocation = std::unique_ptr<void, decltype(&std::free)>;

// Adapts the library's getters, which answer through a pointer. The result starts at zero or null,
// and stays so if the getter writes nothing.
template <class T>
T scalar(plist_t node, void (*getter)(plist_t, T*)) {
    T result{};
    getter(node, &result);
    return result;
}

// Why the text holds more values, or deeper ones, than a document may, naming the line; nothing when it does not.
// Every value is an element, so its start tags (other than those of a key and of the whole list) count them, and the
// containers that they open, their depth, before the parser makes anything of the text.
std::optional<std::string> boundsFault(std::string_view text) {
    std::size_t values = 0;
    std::size_t depth = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::string_view tag = text.substr(at + 1);
        // Matches the bare opening tag only. In <dict><key>a</key><array/></dict> the values are
        // two and the depth reaches one: the key is passed over, and <array/> counts as a value
        // but opens nothing, as no closing tag will follow it.
        const auto opens = [&tag](std::string_view name) {
            return tag.starts_with(name) && tag.substr(name.size()).starts_with('>');
        };
        std::string why;
        // The count is unsigned, so a closing tag too many must not take it below zero, where it
        // would wrap round to a huge depth.
        if (tag.starts_with("/dict") || tag.starts_with("/array"))
            depth -= depth > 0 ? 1 : 0;
        else if (tag.empty() || !std::isalpha(static_cast<unsigned char>(tag.front())) || opens("key") ||
                 tag.starts_with("plist"))
            continue;
        else if (++values > bounds::kDocumentValues)
            why = fmt::format("more than {} values", bounds::kDocumentValues);
        else if ((opens("dict") || opens("array")) && ++depth > bounds::kDocumentDepth)
            why = fmt::format("nested more than {} deep", bounds::kDocumentDepth);
        if (!why.empty())
            return fmt::format("line {}: {}", 1 + std::ranges::count(text.substr(0, at), '\n'), why);
    }
    return std::nullopt;
}

Value toValue(plist_t node, int depth);

ValueList toList(plist_t array, int depth) {
    ValueList list;
    for (std::uint32_t i = 0; i < plist_array_get_size(array); ++i)
        list.push_back(toValue(plist_array_get_item(array, i), depth + 1));
    return list;
}

ValueMap toMap(plist_t dictionary, int depth) {
    // The library leaves both the iterator and each key to the caller to free; the members still
    // belong to the dictionary.
    const Allocation iterator(scalar(dictionary, plist_dict_new_iter), std::free);
    ValueMap map;
    while (true) {
        char* key = nullptr;
        plist_t member = nullptr;
        plist_dict_next_item(dictionary, iterator.get(), &key, &member);
        // Owned before the test below, so that the key is freed on every way out of the loop.
        const Allocation ownedKey(key, std::free);
        if (!member || !key)
            return map;
        map[key] = toValue(member, depth + 1);
    }
}

Value toValue(plist_t node, int depth) {
    // The depth is tested again on the real nodes: past the bound a node reads as the empty value,
    // which ends the recursion. The root is at depth 0, so a string inside 128 nested containers
    // is at 128 and is still read.
    switch (depth > static_cast<int>(bounds::kDocumentDepth) ? PLIST_NONE : plist_get_node_type(node)) {
    case PLIST_BOOLEAN: return scalar(node, plist_get_bool_val) != 0;
    // The cast keeps the 64 bits, so 2^64 - 1 becomes -1. The writer's cast is its inverse, which
    // is how negative numbers make the round trip.
    case PLIST_UINT: return static_cast<std::int64_t>(scalar(node, plist_get_uint_val));
    case PLIST_REAL: return scalar(node, plist_get_real_val);
    case PLIST_STRING: return plist_get_string_ptr(node, nullptr);
    case PLIST_ARRAY: return toList(node, depth);
    case PLIST_DICT: return toMap(node, depth);
    default: return {};
    }
}

// The format has no empty value, so that is written as "", which reads the same.
plist_t toNode(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Byte:
    case Value::Kind::Int:
    case Value::Kind::Unsigned: return plist_new_uint(static_cast<std::uint64_t>(value.asInt64()));
    case Value::Kind::Float:
    case Value::Kind::Double: return plist_new_real(value.asDouble());
    case Value::Kind::Bool: return plist_new_bool(value.asBool());
    case Value::Kind::List: {
        // An array or a dictionary takes ownership of the nodes put into it, so the caller has
        // only the root to free.
        plist_t array = plist_new_array();
        for (const Value& element : value.asList())
            plist_array_append_item(array, toNode(element));
        return array;
    }
    case Value::Kind::Map: {
        plist_t dictionary = plist_new_dict();
        for (const auto& [key, member] : value.asMap())
            plist_dict_set_item(dictionary, key.c_str(), toNode(member));
        return dictionary;
    }
    default: return plist_new_string(value.asString().c_str());
    }
}

} // namespace

Value parsePropertyList(std::string_view text, std::string* fault) {
    std::optional<std::string> why;
    // The size comes first, as it is the cheapest test and limits the work of the two that search
    // the text.
    if (text.size() > bounds::kDocumentBytes)
        why = fmt::format("{} bytes, more than the {} of a document", text.size(), bounds::kDocumentBytes);
    // The parser accepts some texts that were cut short.
    else if (text.rfind("</plist>") == std::string_view::npos)
        why = "not a property list";
    else
        why = boundsFault(text);
    Value value;
    if (!why) {
        plist_t root = nullptr;
        // The length fits the library's 32 bits because the size check has held it to 4,194,304
        // bytes.
        plist_from_xml(text.data(), static_cast<std::uint32_t>(text.size()), &root);
        const OwnedNode owned(root, plist_free);
        value = toValue(root, 0);
        // A lone string or number is well-formed as a root but is refused, and so is a text of
        // which the parser made nothing. The value is emptied again, for callers take an empty one
        // as the failure.
        if (!value.isMap() && !value.isList()) {
            why = "not a property list";
            value = {};
        }
    }
    if (why && fault)
        *fault = std::move(*why);
    return value;
}

Value loadPropertyList(std::string_view name, std::string& fault) {
    const std::optional<std::string> text = readDocumentText(name, fault);
    return text ? parsePropertyList(*text, &fault) : Value();
}

Value readPropertyList(std::string_view name) {
    // Asked first because loading treats a missing file as a fault, which would then be logged.
    if (!files().exists(name))
        return {};
    std::string fault;
    Value root = loadPropertyList(name, fault);
    if (root.isEmpty())
        log::error("{}: {}", log::excerpt(name), fault);
    return root;
}

bool writePropertyList(const std::string& path, const Value& root) {
    // Frees the whole node tree, also when the writing fails.
    const OwnedNode node(toNode(root), plist_free);
    char* text = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(node.get(), &text, &length);
    // The text is the library's allocation and goes back through its own function, after the file
    // has been written from it.
    const std::unique_ptr<char, decltype(&plist_to_xml_free)> ownedText(text, plist_to_xml_free);
    return files().write(path, {text, length});
}

} // namespace engine
