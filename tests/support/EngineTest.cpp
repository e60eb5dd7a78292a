/*
 * Gives each test a fresh temporary data folder, fixed seeds and an empty running scene, and
 * drives the stage by hand in steps. Input helpers dispatch an event and then step once, so its
 * effects are there when they return. Logged errors gather in m_errors, and those not taken fail
 * the test at the end.
 */
#include "support/EngineTest.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Settings.h"
#include "engine/input/Input.h"

#include <cstdlib>
#include <filesystem>

namespace testing_support {

using namespace engine;

EngineTest::EngineTest() {
    std::string folder = (std::filesystem::temp_directory_path() / "zunovexa-test-XXXXXX").string();
    // mkdtemp() writes the folder's real name over the X's, so it needs a writable string.
    m_dataFolder = std::string(mkdtemp(folder.data())) + "/";

    log::setErrorObserver([this](std::string_view message) { m_errors.emplace_back(message); });
    fixSeeds(1);
    files().setResourceRoot(builtAssetsFolder() + "resources/");
    files().setWritablePath(m_dataFolder);
    // Tests share one stage in a process: none inherits another's choice of resolution.
    stage().setContentScale(1);
    stage().replaceScene(create<Scene>());
    step();
}

EngineTest::~EngineTest() {
    stage().clear();
    settings().close();
    log::setErrorObserver({});
    // Checked after the stage and settings close, so errors logged during that cleanup count too.
    EXPECT_THAT(m_errors, testing::IsEmpty()) << "errors were logged that the test did not take";
    std::error_code ignored;
    std::filesystem::remove_all(m_dataFolder, ignored);
}

void EngineTest::step(int count) {
    for (int i = 0; i < count; ++i)
        stage().step();
}

void EngineTest::wait(double seconds) {
    // Rounding to the nearest step keeps a quotient such as 59.9999 from losing a step.
    step(static_cast<int>(std::lround(seconds / kStepSeconds)));
}

void EngineTest::tap(const Node* node) {
    // A null node ends only this helper; the calling test goes on, marked as failed.
    ASSERT_NE(node, nullptr);
    const Vec2 center = node->toWorld(node->size().center());
    dispatchTouch(TouchPhase::Began, center);
    dispatchTouch(TouchPhase::Ended, center);
    step();
}

void EngineTest::pressBack() {
    dispatchKey(kBackKey);
    step();
}

std::vector<std::string> EngineTest::takeErrors() {
    return std::exchange(m_errors, {});
}

std::string EngineTest::writeFile(const std::string& name, std::string_view bytes) const {
    EXPECT_TRUE(files().write(m_dataFolder + name, bytes));
    return m_dataFolder + name;
}

} // namespace testing_support
