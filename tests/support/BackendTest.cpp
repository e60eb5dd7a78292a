/*
 * Runs a test against an embedded backend, with HTTP in lockstep and a wall clock that reads
 * m_now. The constructor installs both before the test body, and the destructor settles HTTP and
 * the stage while the members they may use still exist.
 */
#include "support/BackendTest.h"

#include "engine/base/Clock.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "engine/net/HttpClient.h"

#include <zip.h>

void engine::PrintTo(const Value& value, std::ostream* out) {
    *out << toJson(value);
}

namespace testing_support {

using namespace engine;

BackendTest::BackendTest() : m_backend(builtAssetsFolder(), dataFolder()) {
    setWallClock([this] { return static_cast<double>(m_now); });
    http().setLockstep(true);
}

BackendTest::~BackendTest() {
    http().drain(0);
    stage().clear();
    setWallClock({});
}

Value BackendTest::json(std::string_view text) {
    const auto value = parseJsonValue(text);
    EXPECT_TRUE(value) << "not JSON: " << text;
    // Bad text fails the test but still yields an empty value, so the caller carries on.
    return value.value_or(Value());
}

void BackendTest::setRows(const std::string& className, std::string_view jsonList) {
    m_backend.setRows(className, json(jsonList).asList());
}

std::string BackendTest::makeZip(const std::vector<std::pair<std::string, std::string>>& entries) const {
    const std::string path = dataFolder() + "made.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // libzip does not copy these buffers: entries must stay alive until zip_close(), which reads
    // them and writes the file.
    for (const auto& [name, bytes] : entries)
        EXPECT_GE(zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0), 0);
    EXPECT_EQ(zip_close(archive), 0);
    return files().read(path).value_or("");
}

} // namespace testing_support
