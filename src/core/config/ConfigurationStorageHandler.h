#pragma once

#include "engine/base/Value.h"

namespace zx {

// The application's fixed configuration: texts by key, read from "Configurations.plist" and shared with the Java side.
// Some values are keys to services, so none is ever logged.
class ConfigurationStorageHandler {
public:
    static ConfigurationStorageHandler* getInstance();

    // Once, before any start-up task.
    static void initialize();
    static bool isInitialized() { return getInstance()->m_initialized; }
    // The file's values replace earlier ones of the same keys.
    static void loadConfigurationFile(std::string_view path);

    // Empty for a key that no file holds.
    static std::string getValueForKey(std::string_view key);

private:
    static void getValueForKeyNative(const engine::Value& parameters);

    std::map<std::string, std::string, std::less<>> m_table;
    bool m_initialized = false;
};

} // namespace zx
