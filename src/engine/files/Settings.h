#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Database;

// The key-value settings store. A write is readable at once and reaches the disk at the next flush, or at the
// frame's end. Until it is opened, or when it cannot be, it works in memory only.
class Settings {
public:
    Settings();
    ~Settings();

    // A damaged store is set aside under another name, and a new one begun.
    bool open(const std::string& path);
    void close();

    bool contains(std::string_view key) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setInt64(std::string_view key, std::int64_t value);
    void setFloat(std::string_view key, float value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);
    void erase(std::string_view key);

    // One cheap transaction; free when nothing has changed.
    void flush();

private:
    bool writeChanges();
    const std::string* find(std::string_view key) const;

    std::unique_ptr<Database> m_database;
    std::map<std::string, std::string, std::less<>> m_values;
    // Keys whose rows are out of date. After a failed flush they go out with the next change.
    std::set<std::string, std::less<>> m_unsaved;
    bool m_changedSinceFlush = false;
    bool m_lastFlushFailed = false;
};

Settings& settings();

} // namespace engine
