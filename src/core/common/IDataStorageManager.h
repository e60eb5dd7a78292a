#pragma once

#include <string>

namespace zx {

// A key-value store for the player's data. What is saved can be read at once, and is on disk after storeNow.
class IDataStorageManager {
public:
    virtual ~IDataStorageManager() = default;

    virtual void storeNow() const = 0;

    virtual void saveStringForKey(const std::string& key, const std::string& value) const = 0;
    virtual std::string getStringForKey(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void saveIntegerForKey(const std::string& key, int value) const = 0;
    virtual int getIntegerForKey(const std::string& key, int defaultValue) const = 0;
    virtual void saveBoolForKey(const std::string& key, bool value) const = 0;
    virtual bool getBoolForKey(const std::string& key, bool defaultValue) const = 0;
};

} // namespace zx
