/*
 * Keeps each class's rows in memory and answers REST requests on them. handle() splits the
 * resource into a class and an id, turns away what is not allowed and passes the rest to find,
 * create, update or remove. Reads go through rows(), which loads a class's JSON file when first
 * asked for it. The leaderboard is held twice, in m_classes and in SQLite: create, update and
 * remove write the database first and change memory only when that succeeded.
 */
#include "backend/ObjectStore.h"

#include "backend/Query.h"
#include "engine/base/Clock.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"

#include <fmt/chrono.h>

namespace backend {
namespace {

using engine::Value;
using engine::ValueList;

const std::string kLeaderboard = "Leaderboard";
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS leaderboard (id TEXT PRIMARY KEY, json TEXT NOT NULL)";

// The REST interface's own error codes.
enum ErrorCode { kInternalError = 1, kObjectNotFound = 101, kBadClassName = 103, kBadJson = 107, kNotAllowed = 119 };

Reply failure(Status status, ErrorCode code, std::string message) {
    return Reply::json(status, {{"code", static_cast<int>(code)}, {"error", std::move(message)}});
}

Reply objectNotFound() {
    return failure(kNotFound, kObjectNotFound, "Object not found.");
}

Reply internalError() {
    return failure(kServerError, kInternalError, "Internal server error.");
}

bool isClassName(const std::string& name) {
    // rows() makes a file name from the class name, so dots and slashes must not pass: "../x" is
    // refused. The letter is unsigned because isalnum is undefined for negative values.
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

std::string now() {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.000Z", fmt::gmtime(static_cast<std::time_t>(engine::epochSeconds())));
}

// A client sets any column but those that the store keeps itself.
void assignColumns(Value& row, const Value& columns) {
    for (const auto& [name, value] : columns.asMap()) {
        if (name != "objectId" && name != "createdAt" && name != "updatedAt")
            row.map()[name] = value;
    }
}

} // namespace

ObjectStore::ObjectStore(std::string classesFolder, const std::string& databaseFile)
    : m_classesFolder(std::move(classesFolder)) {
    m_database.open(databaseFile, kSchema);
    loadLeaderboard();
}

void ObjectStore::loadLeaderboard() {
    ValueList stored;
    const auto found = m_database.query("SELECT json FROM leaderboard ORDER BY rowid");
    for (const engine::Database::Row& row : found.value_or(std::vector<engine::Database::Row>()))
        stored.push_back(engine::parseJsonValue(row.front()).value_or(Value()));
    // An empty table is filled from the class's file through setRows, which also saves the rows.
    // While the table has rows, the file is not read.
    if (stored.empty())
        setRows(kLeaderboard, rows(kLeaderboard));
    else
        m_classes[kLeaderboard] = std::move(stored);
}

const ValueList& ObjectStore::rows(const std::string& className) {
    // Nothing is kept for a class that has no file, since any name can be asked for.
    static const ValueList kNoRows;
    if (const auto found = m_classes.find(className); found != m_classes.end())
        return found->second;
    const std::string file = m_classesFolder + className + ".json";
    if (!engine::files().exists(file))
        return kNoRows;
    // Kept after the first read, so a later change to the file is not seen. The reference stays
    // good while other classes are added, since a map does not move its entries.
    return m_classes[className] = engine::readJsonValue(file).value_or(Value())["results"].asList();
}

void ObjectStore::setRows(const std::string& className, ValueList rows) {
    // Before saving, because save() uses the objectId as the key.
    for (Value& row : rows)
        row = withBookkeeping(std::move(row));
    if (className == kLeaderboard) {
        m_database.transaction([&] {
            return m_database.execute("DELETE FROM leaderboard") &&
                   std::ranges::all_of(rows, [this](const Value& row) { return save(row); });
        });
    }
    m_classes[className] = std::move(rows);
}

Reply ObjectStore::handle(const Request& request, std::string_view resource) {
    const std::string className(resource.substr(0, resource.find('/')));
    // Without a slash the start is cut back to the end, which gives an empty id: for "Leaderboard"
    // it is min(12, 11) = 11. "Leaderboard/row0000001" starts at 12 and gives "row0000001".
    const std::string objectId(resource.substr(std::min(className.size() + 1, resource.size())));
    if (!isClassName(className))
        return failure(kBadRequest, kBadClassName, "Invalid classname.");
    if (request.method == "GET" && objectId.empty())
        return find(className, request.query);
    if (className != kLeaderboard)
        return failure(kBadRequest, kNotAllowed, "Permission denied for this action on class " + className + ".");
    if (request.method == "DELETE")
        return remove(objectId);

    const Value columns = engine::parseJsonValue(request.body).value_or(Value());
    if (!columns.isMap())
        return failure(kBadRequest, kBadJson, "Invalid JSON.");
    return request.method == "POST" && objectId.empty() ? create(columns) : update(objectId, columns);
}

Reply ObjectStore::find(const std::string& className, const Value& parameters) {
    // runQuery takes the rows by value, so its filtering and sorting leave the kept ones alone.
    const auto answer = runQuery(rows(className), parameters);
    return answer ? Reply::json(kOk, *answer) : failure(kBadRequest, kBadJson, "where parameter is not valid JSON");
}

Reply ObjectStore::create(const Value& columns) {
    // The id and dates come first and assignColumns passes over them, so a client cannot pick its
    // own.
    Value row = withBookkeeping({});
    assignColumns(row, columns);
    if (!save(row))
        return internalError();
    m_classes[kLeaderboard].push_back(row);
    return Reply::json(kCreated, {{"objectId", row["objectId"]}, {"createdAt", row["createdAt"]}});
}

Reply ObjectStore::update(const std::string& objectId, const Value& columns) {
    Value* const stored = leaderboardRow(objectId);
    if (!stored)
        return objectNotFound();
    // Changed in a copy, so that a failed save leaves the kept row as it was. Columns that the
    // request does not name keep their values.
    Value row = *stored;
    assignColumns(row, columns);
    row.map()["updatedAt"] = now();
    if (!save(row))
        return internalError();
    *stored = row;
    return Reply::json(kOk, {{"updatedAt", row["updatedAt"]}});
}

Reply ObjectStore::remove(const std::string& objectId) {
    if (!leaderboardRow(objectId))
        return objectNotFound();
    if (!m_database.execute("DELETE FROM leaderboard WHERE id = ?", {objectId}))
        return internalError();
    std::erase_if(m_classes[kLeaderboard], [&](const Value& row) { return row["objectId"].asString() == objectId; });
    return Reply::json(kOk, {});
}

// Points into the kept list, so use it before rows are added or removed. Null when no row has the
// id.
Value* ObjectStore::leaderboardRow(const std::string& objectId) {
    ValueList& all = m_classes[kLeaderboard];
    const auto found = std::ranges::find(all, objectId, [](const Value& row) { return row["objectId"].asString(); });
    return found == all.end() ? nullptr : &*found;
}

bool ObjectStore::save(const Value& row) {
    // Updates in place when the id exists, which keeps the row's rowid and so its position when
    // loadLeaderboard reads the table.
    return m_database.execute("INSERT INTO leaderboard VALUES (?1, ?2) ON CONFLICT (id) DO UPDATE SET json = ?2",
                              {row["objectId"].asString(), engine::toJson(row)});
}

Value ObjectStore::withBookkeeping(Value row) {
    // Counted rather than drawn, so that a playthrough replays.
    while (!row.contains("objectId")) {
        // m_idCount starts at 0 with each store while the rows outlive it, so ids in use are
        // stepped over: with row0000001 and row0000002 stored, the first new row gets row0000003.
        if (std::string id = fmt::format("row{:07}", ++m_idCount); !leaderboardRow(id))
            row.map()["objectId"] = std::move(id);
    }
    row.map().try_emplace("createdAt", now());
    row.map().try_emplace("updatedAt", now());
    return row;
}

} // namespace backend
