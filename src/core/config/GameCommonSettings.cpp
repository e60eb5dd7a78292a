/*
 * Holds the first row of the settings class, first from local data and then from the backend.
 */
#include "core/config/GameCommonSettings.h"

namespace zx {

bool GameCommonSettings::initialize() {
    getCommonConfigFromParse();
    return true;
}

void GameCommonSettings::getCommonConfigFromParse() {
    loadParseLocalConfiguration(m_remote.load());
    m_remote.fetch([this](const engine::ValueList& rows) {
        loadParseLocalConfiguration(rows);
        engine::dispatch(kCommonSettingsLoaded);
    });
}

// An empty list leaves the row already in force untouched.
void GameCommonSettings::loadParseLocalConfiguration(const engine::ValueList& rows) {
    if (!rows.empty())
        m_row = rows.front();
}

} // namespace zx
