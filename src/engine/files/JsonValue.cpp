/*
 * Turns JSON text into a Value tree and a tree back into text. Reading feeds the bounded parser's
 * events to a builder that keeps a stack of the containers still open; the three reading functions
 * stack up too, as one parses, the next fetches the text first and the last logs the fault.
 * Writing walks the tree recursively into one buffer. Numbers pass as text both ways, so their
 * type is settled here and not by the parser.
 */
#include "engine/files/JsonValue.h"

#include "engine/base/Log.h"
#include "engine/files/BoundedJson.h"
#include "engine/files/FileSystem.h"

#include <charconv>
#include <cmath>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace engine {
namespace {

// Grows a Value from the parser's events.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    Value root;

    bool Null() { return add({}); }
    bool Bool(bool flag) { return add(flag); }
    bool String(const char* text, rapidjson::SizeType length, bool) { return add(std::string_view(text, length)); }
    // The whole text must read as an integer to become one: "12" does, while "1.5" stops at the
    // point and 9223372036854775808 is out of range, so both become doubles. A number that no
    // double can hold gives false, which ends the parse.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        const char* const end = text + length;
        std::int64_t whole = 0;
        if (const auto [stop, error] = std::from_chars(text, end, whole); error == std::errc() && stop == end)
            return add(whole);
        double real = 0;
        return std::from_chars(text, end, real).ec == std::errc() && add(real);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        m_key.assign(text, length);
        return true;
    }
    bool StartObject() { return open(ValueMap()); }
    bool StartArray() { return open(ValueList()); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    // A key that comes twice in an object finds its first slot again, so the later value replaces
    // the earlier.
    Value& nextSlot() {
        if (m_open.empty())
            return root;
        return m_open.back()->isList() ? m_open.back()->list().emplace_back() : m_open.back()->map()[m_key];
    }
    bool add(Value value) {
        nextSlot() = std::move(value);
        return true;
    }
    bool open(Value container) {
        m_open.push_back(&(nextSlot() = std::move(container)));
        return true;
    }
    bool close() {
        m_open.pop_back();
        return true;
    }

    // Innermost last. The pointers hold because a list grows only while it is the innermost, when
    // no element of it is open any more.
    std::vector<Value*> m_open;
    // One key is enough for all depths: a member's slot is taken as its value begins, before a
    // nested object can overwrite the key.
    std::string m_key;
};

void write(rapidjson::Writer<rapidjson::StringBuffer>& writer, const Value& value) {
    const std::string text = value.asString();
    if (value.isMap()) {
        writer.StartObject();
        for (const auto& [key, member] : value.asMap()) {
            writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
            write(writer, member);
        }
        writer.EndObject();
    } else if (value.isList()) {
        writer.StartArray();
        for (const Value& element : value.asList())
            write(writer, element);
        writer.EndArray();
    } else if (value.isText()) {
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    } else if (value.isEmpty() || !std::isfinite(value.asDouble())) {
        // JSON has no infinity or NaN, so those come back as the empty value.
        writer.Null();
    } else {
        // RawValue copies the text without quotes or a check, so asString must give valid JSON for
        // the kinds that get here.
        writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    }
}

} // namespace

std::optional<Value> parseJsonValue(std::string_view text, std::string* fault) {
    TreeBuilder builder;
    // A result here is the reason of a failure; none means that the tree is complete.
    std::optional<std::string> why = parseBoundedJson<rapidjson::kParseNumbersAsStringsFlag>(text, builder);
    if (!why)
        return std::move(builder.root);
    if (fault)
        *fault = std::move(*why);
    return std::nullopt;
}

std::optional<Value> loadJsonValue(std::string_view name, std::string& fault) {
    const std::optional<std::string> text = readDocumentText(name, fault);
    return text ? parseJsonValue(*text, &fault) : std::nullopt;
}

std::optional<Value> readJsonValue(std::string_view name) {
    std::string fault;
    auto value = loadJsonValue(name, fault);
    if (!value)
        log::error("{}: {}", log::excerpt(name), fault);
    return value;
}

std::string toJson(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    write(writer, value);
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace engine
