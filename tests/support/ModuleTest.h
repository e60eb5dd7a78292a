#pragma once

#include "support/BackendTest.h"

namespace testing_support {

// A BackendTest in which the services that every module needs have started: the resolution, the configuration, the
// backend client, the shared texts, the common module and the sounds. The test initialises its own module.
class ModuleTest : public BackendTest {
protected:
    ModuleTest();
};

} // namespace testing_support
