#pragma once

#include "engine/base/Value.h"

#include <mutex>

namespace playtest {

// Holds the errors that are logged, while it lives, against those that the script has announced.
class ErrorWatch {
public:
    // Goes on from what an earlier process saved.
    explicit ErrorWatch(const engine::Value& saved);
    ~ErrorWatch();

    engine::Value save() const;

    // From now on, errors that contain the text do not fail the playthrough.
    void allow(const std::string& text);
    // The same, and at least one must come.
    void expect(const std::string& text);
    int count() const;

    // Each throws a Failure.
    void checkNoneUnannounced() const;
    void checkExpectedCame() const;

private:
    void observe(std::string_view message);

    // Errors are logged on any thread.
    mutable std::mutex m_mutex;
    // For each announced text, whether an error with it is still owed.
    engine::ValueMap m_announced;
    std::vector<std::string> m_unannounced;
    int m_count = 0;
};

} // namespace playtest
