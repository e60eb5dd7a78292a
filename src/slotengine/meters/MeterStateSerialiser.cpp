/*
 * Stores each meter value by loading the level's file, changing one entry and writing the whole
 * document back. Nothing is cached, so each read also goes to the file.
 */
#include "slotengine/meters/MeterStateSerialiser.h"

#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"

#include <fmt/format.h>

namespace zx {
namespace {

// The error text is dropped: a file that does not load counts as an empty document.
engine::Value getJsonDoc(const std::string& path) {
    std::string ignored;
    return engine::loadJsonValue(path, ignored).value_or(engine::Value());
}

} // namespace

std::string MeterStateSerialiser::getFilePath(int level) {
    return fmt::format("{}Meters/Level{}.json", engine::files().writablePath(), level);
}

void MeterStateSerialiser::setState(const std::string& meterName, int value) {
    const std::string path = getFilePath(m_level);
    engine::Value document = getJsonDoc(path);
    document.map()[m_gameModeName].map()[m_metersKey].map()[meterName].map()[m_stateKey] = value;
    engine::files().write(path, engine::toJson(document));
}

int MeterStateSerialiser::getState(const std::string& meterName, int defaultValue) {
    const engine::Value document = getJsonDoc(getFilePath(m_level));
    const engine::Value& state = document[m_gameModeName][m_metersKey][meterName][m_stateKey];
    // Only an integer is accepted; another kind gives the default.
    return state.kind() == engine::Value::Kind::Int ? state.asInt() : defaultValue;
}

} // namespace zx
