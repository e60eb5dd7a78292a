#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

// A node of a property list, a bridge message or a backend row. It keeps its kind, and reads leniently as any other:
// numbers, booleans and texts convert; what cannot (absent, "", a list) reads as 0, false or empty. An Int holds any
// 64-bit whole number, so that times in milliseconds and wallets cross files and the bridge whole.
class Value {
public:
    enum class Kind { Empty, Byte, Int, Unsigned, Float, Double, Bool, Text, List, Map };

    Value() = default;
    Value(std::uint8_t number) : m_data(number) {}
    Value(int number) : m_data(std::int64_t{number}) {}
    Value(std::int64_t number) : m_data(number) {}
    Value(unsigned number) : m_data(number) {}
    Value(float number) : m_data(number) {}
    Value(double number) : m_data(number) {}
    Value(bool flag) : m_data(flag) {}
    Value(const char* text) : m_data(std::string(text)) {}
    Value(std::string_view text) : m_data(std::string(text)) {}
    Value(std::string text) : m_data(std::move(text)) {}
    Value(ValueList list) : m_data(std::move(list)) {}
    Value(ValueMap map) : m_data(std::move(map)) {}

    Kind kind() const { return static_cast<Kind>(m_data.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isNumber() const { return kind() >= Kind::Byte && kind() <= Kind::Double; }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isMap() const { return kind() == Kind::Map; }

    // Whole-number readings truncate, and stop at the ends of their range.
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    // A text is true unless it is "", "0" or "false".
    bool asBool() const;
    std::string asString() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

    // A member of a map or an element of a list; the empty value when there is none.
    const Value& operator[](std::string_view key) const;
    const Value& at(std::size_t index) const;
    bool contains(std::string_view key) const;

    // For writing. A value of another kind first becomes an empty list or map.
    ValueList& list();
    ValueMap& map();

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, std::uint8_t, std::int64_t, unsigned, float, double, bool, std::string, ValueList,
                 ValueMap>
        m_data;
};

} // namespace engine
