/*
 * Keeps settings as text in a map, backed by one database table. Opening loads the whole table;
 * from then on reads convert the text in the map at each call and do not touch the database. The
 * typed setters all end in setString, which changes the map and notes the key, and a flush brings
 * the rows of the noted keys into line with the map in one transaction. With no database open, a
 * flush writes nothing and the rest works as before.
 */
#include "engine/files/Settings.h"

#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/base/Value.h"
#include "engine/files/Database.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";

// The fallback stands for a missing key only. A text that does not suit the type still goes
// through the Value's conversion.
template <class T>
T readAs(const std::string* text, T (Value::*reading)() const, T fallback) {
    return text ? (Value(*text).*reading)() : fallback;
}

} // namespace

Settings::Settings() = default;

Settings::~Settings() {
    close();
}

bool Settings::open(const std::string& path) {
    // Saves and lets go of the store that was open. Values set while none was open are dropped
    // here, as there is nowhere to write them.
    close();
    auto database = std::make_unique<Database>();
    if (!database->open(path, kSchema))
        return false;
    const auto rows = database->query("SELECT key, value FROM settings");
    if (!rows) {
        log::error("cannot read {}: {}", path, database->lastError());
        return false;
    }
    for (const Database::Row& row : *rows)
        m_values.emplace(row[0], row[1]);
    // Adopted last: a store that could not be read stays out of m_database, so no flush writes to
    // it.
    m_database = std::move(database);
    return true;
}

void Settings::close() {
    // After a failed flush the flag is down though keys still wait; raising it gives them one more
    // try before they are dropped.
    m_changedSinceFlush = !m_unsaved.empty();
    flush();
    m_database.reset();
    m_values.clear();
    m_unsaved.clear();
    m_lastFlushFailed = false;
}

// The pointer leads into the map, and is good until that key is erased or the store closed.
const std::string* Settings::find(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

bool Settings::contains(std::string_view key) const {
    return m_values.contains(key);
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return readAs(find(key), &Value::asBool, fallback);
}

int Settings::getInt(std::string_view key, int fallback) const {
    return readAs(find(key), &Value::asInt, fallback);
}

std::int64_t Settings::getInt64(std::string_view key, std::int64_t fallback) const {
    return readAs(find(key), &Value::asInt64, fallback);
}

float Settings::getFloat(std::string_view key, float fallback) const {
    return readAs(find(key), &Value::asFloat, fallback);
}

double Settings::getDouble(std::string_view key, double fallback) const {
    return readAs(find(key), &Value::asDouble, fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const std::string* text = find(key);
    return text ? *text : std::string(fallback);
}

void Settings::setBool(std::string_view key, bool value) {
    setString(key, value ? "1" : "0");
}

void Settings::setInt(std::string_view key, int value) {
    setInt64(key, value);
}

void Settings::setInt64(std::string_view key, std::int64_t value) {
    setString(key, std::to_string(value));
}

void Settings::setFloat(std::string_view key, float value) {
    setDouble(key, value);
}

void Settings::setDouble(std::string_view key, double value) {
    setString(key, Value(value).asString());
}

void Settings::setString(std::string_view key, std::string_view value) {
    // An equal text costs no write, whatever its type was: setInt with 1 after setBool with true
    // finds "1" and returns.
    if (const std::string* current = find(key); current && *current == value)
        return;
    m_values[std::string(key)] = value;
    m_unsaved.emplace(key);
    m_changedSinceFlush = true;
}

void Settings::erase(std::string_view key) {
    if (m_values.erase(std::string(key)) == 0)
        return;
    // The key is noted though its value is gone: that absence is what makes writeChanges delete
    // the row.
    m_unsaved.emplace(key);
    m_changedSinceFlush = true;
}

void Settings::flush() {
    // The flag goes down before the attempt, so a failing store is not tried again at each call.
    if (!std::exchange(m_changedSinceFlush, false) || !m_database)
        return;
    const bool saved = m_database->transaction([this] { return writeChanges(); });
    if (saved)
        m_unsaved.clear();
    else if (!m_lastFlushFailed)
        log::error("cannot save the settings: {}", m_database->lastError());
    // One log line for each run of failures: of failure, failure, success, failure, the first and
    // the last are logged.
    m_lastFlushFailed = !saved;
}

bool Settings::writeChanges() {
    // Stops at the first statement that fails. The keys then all stay noted, and repeating them
    // does no harm, since replacing or deleting a row twice ends the same.
    return std::ranges::all_of(m_unsaved, [this](const std::string& key) {
        const std::string* value = find(key);
        return value ? m_database->execute("REPLACE INTO settings VALUES (?, ?)", {key, *value})
                     : m_database->execute("DELETE FROM settings WHERE key = ?", {key});
    });
}

Settings& settings() {
    return immortal<Settings>();
}

} // namespace engine
