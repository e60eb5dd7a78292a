/*
 * Implements the storage interface by passing each call on to the engine's settings store. Nothing
 * is cached here, so whatever else uses that store works on the same values.
 */
#pragma once

#include "core/common/IDataStorageManager.h"
#include "engine/files/Settings.h"

namespace zx {

// Keeps the player's data in the engine's settings store.
class UserDefaultsDataStorageManager final : public IDataStorageManager {
public:
    // The save methods below do not flush, so call this once a group of changes must be on disk.
    void storeNow() const override { m_settings.flush(); }

    void saveStringForKey(const std::string& key, const std::string& value) const override {
        m_settings.setString(key, value);
    }
    std::string getStringForKey(const std::string& key, const std::string& defaultValue) const override {
        return m_settings.getString(key, defaultValue);
    }
    void saveIntegerForKey(const std::string& key, int value) const override { m_settings.setInt(key, value); }
    int getIntegerForKey(const std::string& key, int defaultValue) const override {
        return m_settings.getInt(key, defaultValue);
    }
    void saveBoolForKey(const std::string& key, bool value) const override { m_settings.setBool(key, value); }
    bool getBoolForKey(const std::string& key, bool defaultValue) const override {
        return m_settings.getBool(key, defaultValue);
    }

private:
    // A reference, which is why the const methods above can still write through it.
    engine::Settings& m_settings = engine::settings();
};

} // namespace zx
