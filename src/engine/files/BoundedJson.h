#pragma once

#include "engine/files/ReadBounds.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <string>
#include <string_view>

// The one way in which JSON text from outside is read: the parser's events go to a handler only while the document
// stays within its bounds of bytes, values and depth, so that the value that would pass a bound is never made.
namespace engine {

namespace detail {

// Counts the events on their way to the handler; the first that passes a bound ends the parse.
template <class Handler>
class BoundedHandler {
public:
    explicit BoundedHandler(Handler& handler) : m_handler(handler) {}

    bool Null() { return value() && m_handler.Null(); }
    bool Bool(bool flag) { return value() && m_handler.Bool(flag); }
    bool Int(int number) { return value() && m_handler.Int(number); }
    bool Uint(unsigned number) { return value() && m_handler.Uint(number); }
    bool Int64(std::int64_t number) { return value() && m_handler.Int64(number); }
    bool Uint64(std::uint64_t number) { return value() && m_handler.Uint64(number); }
    bool Double(double number) { return value() && m_handler.Double(number); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
        return value() && m_handler.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return value() && m_handler.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return m_handler.Key(text, length, copy); }
    bool StartObject() { return open() && m_handler.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return close() && m_handler.EndObject(members); }
    bool StartArray() { return open() && m_handler.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return close() && m_handler.EndArray(elements); }

    // Empty while no bound was passed.
    const std::string& fault() const { return m_fault; }

private:
    bool value() {
        if (++m_values <= bounds::kDocumentValues)
            return true;
        m_fault = fmt::format("more than {} values", bounds::kDocumentValues);
        return false;
    }
    bool open() {
        if (!value())
            return false;
        if (++m_depth <= bounds::kDocumentDepth)
            return true;
        m_fault = fmt::format("nested more than {} deep", bounds::kDocumentDepth);
        return false;
    }
    bool close() {
        --m_depth;
        return true;
    }

    Handler& m_handler;
    std::size_t m_values = 0;
    std::size_t m_depth = 0;
    std::string m_fault;
};

} // namespace detail

// Parses the text into the handler (rapidjson's SAX interface) with the reader's flags. Nothing when the whole text
// was read; otherwise why not, naming the line where it stopped. Infinities and not-a-number are never JSON.
template <unsigned kFlags, class Handler>
std::optional<std::string> parseBoundedJson(std::string_view text, Handler& handler) {
    if (text.size() > bounds::kDocumentBytes)
        return fmt::format("{} bytes, more than the {} of a document", text.size(), bounds::kDocumentBytes);
    rapidjson::MemoryStream stream(text.data(), text.size());
    detail::BoundedHandler<Handler> bounded(handler);
    rapidjson::Reader reader;
    if (!reader.Parse<kFlags>(stream, bounded).IsError())
        return std::nullopt;
    const std::string_view read = text.substr(0, std::min(reader.GetErrorOffset(), text.size()));
    const auto line = 1 + std::ranges::count(read, '\n');
    const std::string why = bounded.fault().empty()
                                ? std::string(rapidjson::GetParseError_En(reader.GetParseErrorCode()))
                                : bounded.fault();
    return fmt::format("line {}: {}", line, why);
}

} // namespace engine
