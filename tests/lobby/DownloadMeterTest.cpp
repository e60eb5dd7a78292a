#include "CatalogueFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "lobby/menu/LevelDownloadProgressMeter.h"

namespace zx {
namespace {

using DownloadMeterTest = CatalogueFixture;

// News of an archive moves the bar's start, but the bar and its text only show it at the next 0.3 s step.
TEST_F(DownloadMeterTest, AnArchiveThatArrivesShowsAtTheNextStep) {
    startAsShipped();
    auto* meter = scene().add<LevelDownloadProgressMeter>(0);
    const auto shows = [meter](const std::string& text, double percent) {
        EXPECT_EQ(meter->require<engine::Label>("Progress_Percentage")->text(), text);
        EXPECT_FLOAT_EQ(meter->require<engine::LoadingBar>("LoadingBar_1")->percent(), percent);
    };
    meter->updateProgressMeter(2);
    shows("0%", 0);
    wait(0.3 * 6 + 0.01);
    shows("39%", 100.0F / 3 + 6);

    meter->updateProgressMeter(1);
    shows("39%", 100.0F / 3 + 6);
    wait(0.3);
    shows("67%", 200.0F / 3 + 1);
    wait(0.3 * 40);
    shows("100%", 100);
}

} // namespace
} // namespace zx
