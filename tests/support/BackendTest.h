#pragma once

#include "backend/Backend.h"
#include "support/EngineTest.h"
#include "support/RecordingPlatform.h"

#include <atomic>

namespace engine {

// Makes a failed expectation show the value as JSON.
void PrintTo(const Value& value, std::ostream* out);

} // namespace engine

namespace testing_support {

// An EngineTest with the embedded backend, a recording platform and a wall clock that stands still.
// HTTP runs in lockstep: a request has reached the backend when send() returns, and the next step() brings its reply.
class BackendTest : public EngineTest {
protected:
    // Wednesday 13 January 2027, noon UTC.
    static constexpr std::int64_t kStartTime = 1'799'841'600;

    BackendTest();
    ~BackendTest() override;

    backend::Backend& backend() { return m_backend; }
    RecordingPlatform& phone() { return m_phone; }
    void advanceClock(std::int64_t seconds) { m_now += seconds; }

    // A value written as JSON, for rows, replies and expectations.
    static engine::Value json(std::string_view text);
    void setRows(const std::string& className, std::string_view jsonList);
    // The bytes of an archive of names and contents.
    std::string makeZip(const std::vector<std::pair<std::string, std::string>>& entries) const;

private:
    std::atomic<std::int64_t> m_now = kStartTime;
    RecordingPlatform m_phone;
    backend::Backend m_backend;
};

} // namespace testing_support
