/*
 * Loads key and text pairs from property lists into one table, and sends each file's values to the
 * Java side as well. Native code reads the table through getValueForKey, and Java asks for single
 * values through a bridge callback that answers with a message. Initialization has to run first,
 * since it fills the table and registers that callback.
 */
#include "core/config/ConfigurationStorageHandler.h"

#include "core/common/CommonModuleUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/bridge/Bridge.h"
#include "engine/bridge/Platform.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"

namespace zx {

ConfigurationStorageHandler* ConfigurationStorageHandler::getInstance() {
    return &engine::immortal<ConfigurationStorageHandler>();
}

void ConfigurationStorageHandler::initialize() {
    engine::files().addSearchPath("ModuleConfigurationStorageResources");
    engine::files().addSearchPath("ModuleConfigurationStorageResources/android");
    CommonModuleUtils::setupJavaModule("com/zunovexa/moduleconfigurationstorage/ModuleConfigurationStorage",
                                       "initialize", false);
    // The Java module is set up before this, because loading a file also sends it the values.
    loadConfigurationFile("Configurations.plist");
    // Loaded second so that it wins: a key in both files ends with the override's value, and one
    // in the base file alone keeps its own.
    if (const std::string overrides = engine::platform().configurationOverrides(); !overrides.empty())
        loadConfigurationFile(overrides);
    engine::bridge().addCallback("ConfigurationStorageHandlerSelector", "getValueForKeyNative", getValueForKeyNative);
    getInstance()->m_initialized = true;
}

void ConfigurationStorageHandler::loadConfigurationFile(std::string_view path) {
    if (!engine::files().exists(path))
        engine::log::error("{}: no such file", path);
    const engine::Value values = engine::readPropertyList(path);
    engine::bridge().send("ndk-receiver-configurationStorage-module", "loadConfiguration", values.asMap());
    // The table holds texts alone, whatever type the file gave.
    for (const auto& [key, value] : values.asMap())
        getInstance()->m_table[key] = value.asString();
}

std::string ConfigurationStorageHandler::getValueForKey(std::string_view key) {
    const auto& table = getInstance()->m_table;
    const auto found = table.find(key);
    return found == table.end() ? std::string() : found->second;
}

void ConfigurationStorageHandler::getValueForKeyNative(const engine::Value& parameters) {
    // Starting from a copy of the request returns the caller's own fields beside "value", so it
    // can match answer to question.
    engine::ValueMap answer = parameters.asMap();
    answer["value"] = getValueForKey(parameters["key"].asString());
    engine::bridge().send(parameters["ndkIdentifier"].asString(), "getValueForKeyCallback", answer);
}

} // namespace zx
