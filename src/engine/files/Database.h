#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// An SQLite database in WAL mode. Data only ever enters a statement as a bound argument.
class Database {
public:
    using Arguments = std::initializer_list<std::string_view>;
    // The columns of one row, as texts.
    using Row = std::vector<std::string>;

    // Opens or creates the file and runs the `schema` statements. A damaged file is set aside under another name and
    // a new one begun. Every failure is logged.
    bool open(const std::string& path, const char* schema);
    bool isOpen() const { return m_connection != nullptr; }

    // One statement, with an argument for each "?". Nothing, and no log line, when it fails.
    std::optional<std::vector<Row>> query(std::string_view sql, Arguments arguments = {});
    bool execute(std::string_view sql, Arguments arguments = {}) { return query(sql, arguments).has_value(); }
    // Keeps what `work` did only when it returns true.
    bool transaction(const std::function<bool()>& work);

    // Why the last failed call failed.
    const std::string& lastError() const { return m_lastError; }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    int tryOpen(const std::string& path, const char* schema);
    sqlite3_stmt* prepared(std::string_view sql);

    std::unique_ptr<sqlite3, Closer> m_connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> m_statements;
    std::string m_lastError;
};

} // namespace engine
