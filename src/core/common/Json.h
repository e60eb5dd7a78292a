#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <rapidjson/fwd.h>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zx {

// A place in a JSON definition file, read with checks. The first fault of a file is logged, with the file and the key
// path ("LevelConfig.json: GameModes[1].Name: expected a text"), and every faulty read gives its fallback. Below a
// place that is absent everything is quietly absent, so a reader goes straight on and asks isValid() at the end:
//     const Json file = Json::load("data/GameSettings.json");
//     settings.bets = file.get<std::vector<std::int64_t>>("Bets");
//     settings.speed = file.get("Speed", 1.0f);
//     for (const Json& mode : file.required("GameModes").items()) ...
//     return file.isValid();
// T is bool, int, unsigned, std::int64_t, float, double, std::string, or a std::vector of any of these (nested too).
// Null counts as absent, but for hasKey(). Copies are cheap, and keep the file in memory.
class Json {
public:
    // Absent.
    Json() = default;
    // From the search paths. Absent and invalid, with a logged error, when the file is missing or not JSON.
    static Json load(std::string_view fileName);
    // `sourceName` stands for the file's name in errors.
    static Json parse(std::string_view text, std::string_view sourceName);

    // What is here
    explicit operator bool() const { return m_value != nullptr; }
    bool isBool() const;
    bool isNumber() const;
    bool isInteger() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;
    bool has(std::string_view key) const;
    // Written in the file, with whatever value, null too: for a key whose presence alone says something.
    bool hasKey(std::string_view key) const;
    // Of an array or an object; otherwise 0.
    std::size_t size() const;

    // Going down
    // A member that may be absent.
    Json operator[](std::string_view key) const;
    // A member whose absence is a fault.
    Json required(std::string_view key) const;
    // An element whose absence is a fault.
    Json at(std::size_t index) const;
    std::vector<Json> items() const;
    // In the file's order.
    std::vector<std::pair<std::string, Json>> members() const;

    // Reading. Another kind than T is always a fault.
    template <class T>
    std::optional<T> to() const {
        T result{};
        return *this && read(result) ? std::optional<T>(std::move(result)) : std::nullopt;
    }
    template <class T>
    T as(T fallback = T{}) const {
        return to<T>().value_or(std::move(fallback));
    }
    // A required member.
    template <class T>
    T get(std::string_view key) const {
        return required(key).as<T>();
    }
    // An optional member.
    template <class T>
    T get(std::string_view key, T fallback) const {
        return (*this)[key].as<T>(std::move(fallback));
    }
    std::string get(std::string_view key, const char* fallback) const { return get<std::string>(key, fallback); }
    template <class T>
    std::optional<T> find(std::string_view key) const {
        return (*this)[key].to<T>();
    }

    // Faults
    // Reports the caller's own objection to what is here ("must be positive").
    void fail(std::string_view problem) const;
    // The same, for a fault that the caller mends with a fallback, such as a look that it leaves out: the file stays
    // valid, but is no longer whole. Only the first of them is logged, as only the first fault is.
    void mend(std::string_view problem) const;
    // No fault has been found anywhere in the file so far.
    bool isValid() const;
    // Nor any that was mended: the file reads as it is written.
    bool isWhole() const;
    // "file: key.path"
    std::string where() const;

private:
    struct File;

    Json child(const rapidjson::Value* value, std::string path) const;
    bool expect(bool isRightKind, std::string_view kind) const;

    bool read(bool& result) const;
    bool read(int& result) const;
    bool read(unsigned& result) const;
    bool read(std::int64_t& result) const;
    bool read(float& result) const;
    bool read(double& result) const;
    bool read(std::string& result) const;
    template <class T>
    bool read(std::vector<T>& result) const {
        for (const Json& item : items()) {
            T element{};
            if (!item.read(element))
                return false;
            result.push_back(std::move(element));
        }
        return isArray();
    }
    template <class T>
    bool readWhole(T& result) const;

    std::shared_ptr<File> m_file;
    const rapidjson::Value* m_value = nullptr;
    std::string m_path;
};

} // namespace zx
