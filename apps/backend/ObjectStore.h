#pragma once

#include "backend/Message.h"
#include "engine/files/Database.h"

namespace backend {

// The classes, and the REST interface to them. All are read from JSON files and closed to the game's writes, except
// the leaderboard: that starts from its file, if it has one, and then lives in SQLite.
class ObjectStore {
public:
    ObjectStore(std::string classesFolder, const std::string& databaseFile);

    // `resource` is "Class" or "Class/objectId".
    Reply handle(const Request& request, std::string_view resource);

    // A class that has no file is empty.
    const engine::ValueList& rows(const std::string& className);
    // Rows without an "objectId" are given one.
    void setRows(const std::string& className, engine::ValueList rows);

private:
    Reply find(const std::string& className, const engine::Value& parameters);
    Reply create(const engine::Value& columns);
    Reply update(const std::string& objectId, const engine::Value& columns);
    Reply remove(const std::string& objectId);

    void loadLeaderboard();
    engine::Value* leaderboardRow(const std::string& objectId);
    bool save(const engine::Value& row);
    engine::Value withBookkeeping(engine::Value row);

    std::string m_classesFolder;
    std::map<std::string, engine::ValueList> m_classes;
    engine::Database m_database;
    int m_idCount = 0;
};

} // namespace backend
