/*
 * Parses a JSON text into one shared document and hands out light places in it, each a pointer to
 * a value plus its key path. Every place made from another shares the same file record, so a fault
 * found through any of them invalidates the file for all. Going down from an absent place reports
 * nothing, while a present value of the wrong kind is a fault. Reads go through one check that
 * logs the first fault.
 */
#include "core/common/Json.h"

#include "engine/base/Log.h"
#include "engine/files/BoundedJson.h"
#include "engine/files/FileSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <rapidjson/document.h>
#include <utility>

namespace zx {
namespace {

// Up to here a double holds every whole number.
constexpr double kExactWholeLimit = 9'007'199'254'740'992.0;

// "5.0" is as good as "5".
std::optional<std::int64_t> wholeNumber(const rapidjson::Value* value) {
    // 5 and 5.0 both give 5, while 5.5 gives nothing. An unsigned value too large for int64 falls
    // through to the double check and is refused by the limit there.
    if (!value || !value->IsNumber())
        return std::nullopt;
    if (value->IsInt64())
        return value->GetInt64();
    const double real = value->GetDouble();
    if (real != std::trunc(real) || std::abs(real) > kExactWholeLimit)
        return std::nullopt;
    return static_cast<std::int64_t>(real);
}

std::string_view textOf(const rapidjson::Value& value) {
    // Taking the stored length keeps a text with a zero character in it whole. The view points
    // into the document and must not outlive it.
    return {value.GetString(), value.GetStringLength()};
}

const rapidjson::Value* findMember(const rapidjson::Value& object, std::string_view key) {
    // A linear search: when a key is written twice, the first one wins.
    for (const auto& member : object.GetObject()) {
        if (textOf(member.name) == key)
            return &member.value;
    }
    return nullptr;
}

std::string memberPath(const std::string& parent, std::string_view key) {
    return parent.empty() ? std::string(key) : fmt::format("{}.{}", parent, key);
}

} // namespace

// Shared by all places of one file. It owns the document into which their value pointers point, so
// it must live as long as any of them.
struct Json::File {
    std::string name;
    rapidjson::Document document;
    bool hasFault = false;
    bool hasMend = false;
};

Json Json::load(std::string_view fileName) {
    std::string fault;
    if (const auto text = engine::readDocumentText(fileName, fault))
        return parse(*text, fileName);
    // An absent root still gets a file record, so that the fault can name the file and isValid()
    // turns false.
    Json missing;
    missing.m_file = std::make_shared<File>();
    missing.m_file->name = fileName;
    missing.fail(fault);
    return missing;
}

Json Json::parse(std::string_view text, std::string_view sourceName) {
    Json root;
    root.m_file = std::make_shared<File>();
    root.m_file->name = sourceName;
    rapidjson::Document& document = root.m_file->document;
    std::optional<std::string> fault;
    auto parse = [&](rapidjson::Document& builder) {
        // The iterative flag keeps deep nesting off the call stack.
        fault = engine::parseBoundedJson<rapidjson::kParseIterativeFlag>(text, builder);
        return !fault;
    };
    // Populate takes over the parsed value only when the callback returns true. After a fault the
    // root's value pointer stays null, so the root reads as absent.
    document.Populate(parse);
    if (fault)
        root.fail(*fault);
    else
        root.m_value = &document;
    return root;
}

bool Json::isBool() const {
    return m_value && m_value->IsBool();
}

bool Json::isNumber() const {
    return m_value && m_value->IsNumber();
}

bool Json::isInteger() const {
    return wholeNumber(m_value).has_value();
}

bool Json::isString() const {
    return m_value && m_value->IsString();
}

bool Json::isArray() const {
    return m_value && m_value->IsArray();
}

bool Json::isObject() const {
    return m_value && m_value->IsObject();
}

bool Json::has(std::string_view key) const {
    // For {"a": null} this is false, while hasKey("a") is true.
    return isObject() && (*this)[key];
}

bool Json::hasKey(std::string_view key) const {
    return isObject() && findMember(*m_value, key);
}

std::size_t Json::size() const {
    if (isArray())
        return m_value->Size();
    return isObject() ? m_value->MemberCount() : 0;
}

Json Json::child(const rapidjson::Value* value, std::string path) const {
    Json result;
    // The file and the path are kept even for an absent value, so that a later fault can still say
    // where it is.
    result.m_file = m_file;
    result.m_value = value && !value->IsNull() ? value : nullptr;
    result.m_path = std::move(path);
    return result;
}

Json Json::operator[](std::string_view key) const {
    // The kind is checked only when something is here: an absent parent stays quiet, an array or a
    // number is reported.
    const bool canHaveMembers = *this && expect(isObject(), "an object");
    return child(canHaveMembers ? findMember(*m_value, key) : nullptr, memberPath(m_path, key));
}

Json Json::required(std::string_view key) const {
    Json member = (*this)[key];
    // Only an object can miss a member. An absent parent stays quiet, and one of another kind was
    // reported by operator[].
    if (isObject() && !member)
        member.fail("missing");
    return member;
}

Json Json::at(std::size_t index) const {
    // The order matters: the size is compared only once this is known to be an array. A null
    // element counts as missing too.
    const bool isThere = *this && expect(isArray(), "an array") && index < size();
    Json element = child(isThere ? m_value->Begin() + index : nullptr, fmt::format("{}[{}]", m_path, index));
    if (isArray() && !element)
        element.fail("missing");
    return element;
}

std::vector<Json> Json::items() const {
    std::vector<Json> elements;
    if (*this && expect(isArray(), "an array")) {
        elements.reserve(size());
        // A null element is reported by at(), yet keeps its slot as an absent place, so positions
        // still match the file.
        for (std::size_t index = 0; index < size(); ++index)
            elements.push_back(at(index));
    }
    return elements;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    std::vector<std::pair<std::string, Json>> result;
    if (*this && expect(isObject(), "an object")) {
        // Unlike items(), this reports nothing for a null member, which comes out as an absent
        // place.
        for (const auto& member : m_value->GetObject())
            result.emplace_back(textOf(member.name), child(&member.value, memberPath(m_path, textOf(member.name))));
    }
    return result;
}

void Json::fail(std::string_view problem) const {
    // The first fault refuses the file; a line for each of the others would tell nothing more.
    if (m_file && !std::exchange(m_file->hasFault, true))
        engine::log::error("{}: {}", where(), problem);
}

void Json::mend(std::string_view problem) const {
    // A flag apart from the fault's, so a mended fault logged earlier does not silence a real one.
    if (m_file && !std::exchange(m_file->hasMend, true))
        engine::log::error("{}: {}", where(), problem);
}

bool Json::isValid() const {
    return m_file && !m_file->hasFault;
}

bool Json::isWhole() const {
    return isValid() && !m_file->hasMend;
}

std::string Json::where() const {
    // Both may come from outside: a name that a file gives, a key that it holds.
    const std::string file = engine::log::excerpt(m_file ? m_file->name : std::string());
    return m_path.empty() ? file : file + ": " + engine::log::excerpt(m_path);
}

bool Json::expect(bool isRightKind, std::string_view kind) const {
    if (!isRightKind)
        fail(fmt::format("expected {}", kind));
    return isRightKind;
}

template <class T>
bool Json::readWhole(T& result) const {
    const auto number = wholeNumber(m_value);
    // The second check dereferences the number and relies on the first to stop an empty one.
    // 3000000000 is refused for an int but fits an unsigned; -1 is the reverse.
    if (!expect(number.has_value(), "a whole number") || !expect(std::in_range<T>(*number), "a number within range"))
        return false;
    result = static_cast<T>(*number);
    return true;
}

bool Json::read(int& result) const {
    return readWhole(result);
}

bool Json::read(unsigned& result) const {
    return readWhole(result);
}

bool Json::read(std::int64_t& result) const {
    return readWhole(result);
}

bool Json::read(bool& result) const {
    // The result is set even on a mismatch, to false, so it never keeps an old value.
    result = isBool() && m_value->GetBool();
    return expect(isBool(), "true or false");
}

bool Json::read(double& result) const {
    result = isNumber() ? m_value->GetDouble() : 0;
    return expect(isNumber(), "a number");
}

bool Json::read(float& result) const {
    double real = 0;
    // Checked before the cast, because converting a double beyond float's range is undefined:
    // 1e300 is a fault.
    if (!read(real) || !expect(std::abs(real) <= std::numeric_limits<float>::max(), "a number within range"))
        return false;
    result = static_cast<float>(real);
    return true;
}

bool Json::read(std::string& result) const {
    result = isString() ? textOf(*m_value) : std::string_view();
    return expect(isString(), "a text");
}

} // namespace zx
