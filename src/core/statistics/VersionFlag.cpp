/*
 * Stores one flag per name and app version: a key with nothing stored reads as pending, and `take`
 * writes false there, so a new version starts again with every name pending.
 */
#include "core/statistics/VersionFlag.h"

#include "core/config/ConfigurationStorageHandler.h"
#include "engine/files/Settings.h"

#include <fmt/format.h>

namespace zx::VersionFlag {
namespace {

std::string keyOf(std::string_view name) {
    return fmt::format("{}_{}", name, ConfigurationStorageHandler::getValueForKey("APP_VERSION"));
}

} // namespace

bool isPending(std::string_view name) {
    return engine::settings().getBool(keyOf(name), true);
}

bool take(std::string_view name) {
    if (!isPending(name))
        return false;
    engine::settings().setBool(keyOf(name), false);
    return true;
}

} // namespace zx::VersionFlag
