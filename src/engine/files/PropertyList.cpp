#include "engine/files/PropertyList.h"

#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"

#include <cstdlib>
#include <memory>
#include <plist/plist.h>

namespace engine {
namespace {

// Deeper nodes read as empty: trees are copied and destroyed by recursion.
constexpr int kMaxDepth = 128;

using OwnedNode = std::unique_ptr<void, decltype(&plist_free)>;
using Allocation = std::unique_ptr<void, decltype(&std::free)>;

template <class T>
T scalar(plist_t node, void (*getter)(plist_t, T*)) {
    T result{};
    getter(node, &result);
    return result;
}

Value toValue(plist_t node, int depth);

ValueList toList(plist_t array, int depth) {
    ValueList list;
    for (std::uint32_t i = 0; i < plist_array_get_size(array); ++i)
        list.push_back(toValue(plist_array_get_item(array, i), depth + 1));
    return list;
}

ValueMap toMap(plist_t dictionary, int depth) {
    const Allocation iterator(scalar(dictionary, plist_dict_new_iter), std::free);
    ValueMap map;
    while (true) {
        char* key = nullptr;
        plist_t member = nullptr;
        plist_dict_next_item(dictionary, iterator.get(), &key, &member);
        const Allocation ownedKey(key, std::free);
        if (!member || !key)
            return map;
        map[key] = toValue(member, depth + 1);
    }
}

Value toValue(plist_t node, int depth) {
    switch (depth > kMaxDepth ? PLIST_NONE : plist_get_node_type(node)) {
    case PLIST_BOOLEAN: return scalar(node, plist_get_bool_val) != 0;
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

Value parsePropertyList(std::string_view text) {
    // The parser accepts some texts that were cut short.
    if (text.rfind("</plist>") == std::string_view::npos)
        return {};
    plist_t root = nullptr;
    plist_from_xml(text.data(), static_cast<std::uint32_t>(text.size()), &root);
    const OwnedNode owned(root, plist_free);
    Value value = toValue(root, 0);
    return value.isMap() || value.isList() ? std::move(value) : Value();
}

Value readPropertyList(std::string_view name) {
    const auto text = files().read(name);
    if (!text)
        return {};
    Value root = parsePropertyList(*text);
    if (root.isEmpty())
        log::error("{}: not a valid property list", name);
    return root;
}

bool writePropertyList(const std::string& path, const Value& root) {
    const OwnedNode node(toNode(root), plist_free);
    char* text = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(node.get(), &text, &length);
    const std::unique_ptr<char, decltype(&plist_to_xml_free)> ownedText(text, plist_to_xml_free);
    return files().write(path, {text, length});
}

} // namespace engine
