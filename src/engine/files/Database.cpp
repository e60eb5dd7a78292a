#include "engine/files/Database.h"

#include "engine/base/Log.h"

#include <filesystem>
#include <sqlite3.h>

namespace engine {
namespace {

// Commits are not synced one by one: a power cut may lose the last few, but never damages the file.
constexpr const char* kPragmas = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;";

// Gives the new name, or "" when the file cannot be moved. The journal goes along, for whoever tries a rescue.
std::string setAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".damaged";
    // Looks for a free name, so that earlier damaged copies are kept: x.damaged, then x.damaged2,
    // x.damaged3.
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy)
        aside = fmt::format("{}.damaged{}", path, copy);
    std::filesystem::rename(path, aside, error);
    if (error)
        return {};
    // A missing journal is no failure, so this error is not looked at.
    std::filesystem::rename(path + "-wal", aside + "-wal", error);
    return aside;
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row(static_cast<std::size_t>(sqlite3_column_count(statement)));
    for (int column = 0; std::string & cell : row) {
        // The text is asked for first, because that call may convert the value and so change its
        // byte count. SQL NULL leaves the cell empty, just like an empty text.
        if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column)))
            cell.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        ++column;
    }
    return row;
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

bool Database::open(const std::string& path, const char* schema) {
    int status = tryOpen(path, schema);
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) {
        // When the file cannot be moved, the first status stands and open fails with the damaged
        // file still in place.
        if (const std::string aside = setAside(path); !aside.empty()) {
            log::error("{} is damaged; it is kept as {} and a new one is begun", path, aside);
            status = tryOpen(path, schema);
        }
    }
    if (status != SQLITE_OK)
        log::error("cannot open {}: {}", path, sqlite3_errstr(status));
    return status == SQLITE_OK;
}

int Database::tryOpen(const std::string& path, const char* schema) {
    // Statements belong to the old connection, so they are finalized before it is replaced.
    m_statements.clear();
    sqlite3* connection = nullptr;
    int status = sqlite3_open(path.c_str(), &connection);
    // SQLite can hand out a connection even when opening fails; taking it before the status is
    // checked makes sure that it is closed.
    m_connection.reset(connection);
    if (status == SQLITE_OK)
        status = sqlite3_exec(connection, kPragmas, nullptr, nullptr, nullptr);
    if (status == SQLITE_OK)
        status = sqlite3_exec(connection, schema, nullptr, nullptr, nullptr);
    // An intact file gives the single row "ok". Any other answer, a failed query included, counts
    // as damage.
    if (status == SQLITE_OK && query("PRAGMA quick_check(1)") != std::vector<Row>{{"ok"}})
        status = SQLITE_CORRUPT;
    if (status != SQLITE_OK) {
        m_statements.clear();
        m_connection.reset();
    }
    return status;
}

sqlite3_stmt* Database::prepared(std::string_view sql) {
    if (const auto cached = m_statements.find(sql); cached != m_statements.end())
        return cached->second.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) ==
        SQLITE_OK)
        m_statements[std::string(sql)].reset(statement);
    return statement;
}

std::optional<std::vector<Database::Row>> Database::query(std::string_view sql, Arguments arguments) {
    sqlite3_stmt* const statement = isOpen() ? prepared(sql) : nullptr;
    if (!statement) {
        m_lastError = isOpen() ? sqlite3_errmsg(m_connection.get()) : "the database is not open";
        return std::nullopt;
    }
    // SQLITE_STATIC binds without a copy, which holds because the bindings are cleared before the
    // caller's arguments go. A null pointer would bind SQL NULL, so an empty argument is given as
    // "".
    for (int index = 0; const std::string_view argument : arguments)
        sqlite3_bind_text64(statement, ++index, argument.empty() ? "" : argument.data(), argument.size(), SQLITE_STATIC,
                            SQLITE_UTF8);

    std::vector<Row> rows;
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows.push_back(readRow(statement));
    // The loop ends alike on completion and on error; the reset returns the error of the last step
    // and readies the cached statement for its next use. Rows read before an error are dropped.
    const int status = sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (status == SQLITE_OK)
        return rows;
    m_lastError = sqlite3_errstr(status);
    return std::nullopt;
}

bool Database::transaction(const std::function<bool()>& work) {
    // A failed BEGIN returns without a ROLLBACK, so a call made inside a running transaction does
    // not undo the outer one.
    if (!execute("BEGIN"))
        return false;
    if (work() && execute("COMMIT"))
        return true;
    // Sent directly rather than through query, which leaves lastError with the reason for the
    // failure.
    sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

} // namespace engine
