/*
 * Checks that the desktop options' help gives each value a name of its own, such as WxH, instead
 * of CLI11's general TEXT.
 */
#include "host/CommandLine.h"

#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// As the README writes them.
TEST(CommandLine, TheHelpNamesWhatEachOptionTakes) {
    CLI::App app;
    host::HostOptions options;
    host::addHostOptions(app, options);
    EXPECT_THAT(app.help(), AllOf(HasSubstr("--size WxH "), HasSubstr("--data DIR "), HasSubstr("--config FILE "),
                                  Not(HasSubstr("TEXT"))));
}

} // namespace
