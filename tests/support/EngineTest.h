#pragma once

#include "engine/graph/Stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testing_support {

// A test with the built resources, an empty data folder, fixed seeds and an empty scene on stage.
// A logged error fails it, unless the test takes that error.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static engine::Scene& scene() { return *engine::stage().runningScene(); }
    static void step(int count = 1);
    static void wait(double seconds);
    // A touch and its release at the node's centre, and a step.
    static void tap(const engine::Node* node);
    static void pressBack();

    // The errors logged since the last call.
    std::vector<std::string> takeErrors();

    // With a final "/". It is the writable path, and is removed after the test.
    const std::string& dataFolder() const { return m_dataFolder; }
    // Writes a file under the data folder and gives its path.
    std::string writeFile(const std::string& name, std::string_view bytes) const;

private:
    std::string m_dataFolder;
    std::vector<std::string> m_errors;
};

} // namespace testing_support
