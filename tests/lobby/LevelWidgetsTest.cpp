/*
 * Drives level buttons and the level unlock popups through a catalogue set up by the fixture, and
 * checks what ends up on screen. Config files and pictures are written before the start call, and
 * buttons or popups are made after it. Reported errors are compared as a full list, so an extra
 * report fails a test just as a missing one does.
 */
#include "CatalogueFixture.h"
#include "engine/graph/Layer.h"
#include "engine/graph/Sprite.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "services/catalogue/LevelFiles.h"
#include "services/widgets/LevelButton.h"

namespace zx {
namespace {

class LevelWidgetsTest : public CatalogueFixture {
protected:
    static constexpr int kStreakLevel = 4;

    // The callback holds the fixture's address, so it may only run while the test object lives.
    std::function<void()> countClosings() {
        return [this] { ++m_closings; };
    }

    // GoogleTest builds a new fixture object for each test, so the count starts at zero every
    // time.
    int m_closings = 0;
};

TEST_F(LevelWidgetsTest, AButtonIsBuiltFromWhatIsSoundInItsParts) {
    writeFile("ModuleLevelConfig/LevelParts_0/Level_Button_Parts_Info.json",
              R"({"Level_Design_Id": 7, "Parts_Name": ["../Lock_Image", "Nowhere"], "Animated_Parts": [{"delay": "1"}],
                  "Parts_Color": {"Aura": "300,128,0", "Podium_Light": "1,2"}})");
    startAsShipped();
    // The 7 in the file is not taken over; the id reads as 0.
    EXPECT_EQ(Catalogue::getLevelDesignId(0), 0);
    const LevelButton* button = LevelButton::create(0);
    // Colour channels wrap at 256 instead of being capped: 300 - 256 = 44.
    EXPECT_EQ(button->find("Aura")->color(), (engine::Color{44, 128, 0}));
    // Of the four parts that make no sense, the first is told.
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("the button has no part \"../Lock_Image\"")));
}

TEST_F(LevelWidgetsTest, ADownloadedPictureThatIsDamagedGivesWayToTheShippedOne) {
    // A JPEG's start and a frame header that claims 12000x12000, in place of the picture, which stays while the game
    // cannot fetch it again.
    using namespace std::string_view_literals;
    engine::http().setOffline(true);
    writeFile("ModuleLevelConfig/LevelParts_3/Base_Sprite.png",
              "\xff\xd8\xff\xc0\x00\x11\x08\x2e\xe0\x2e\xe0\x03\x01\x22\x00\xff\xd9"sv);
    LevelFiles::buttonResolution(3, "HD").record();
    startAsShipped();
    // The second button must get the shipped picture too, yet the damage is reported just once for
    // both.
    for (int time = 0; time < 2; ++time) {
        const LevelButton* button = LevelButton::create(3);
        const auto* body = button->find<engine::Sprite>("LB_Main_Body");
        ASSERT_TRUE(body && body->frame());
        EXPECT_EQ(body->frame()->texture, engine::textures().get(Catalogue::getShippedButtonImagePath(3)));
    }
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("Base_Sprite.png: the picture is damaged")));
}

TEST_F(LevelWidgetsTest, AnAnimatedPartPlaysAgainAfterItsPause) {
    startAsShipped();
    LevelButton* button = LevelButton::create(0);
    scene().addChild(button);
    const engine::Node* charm = button->find("Charms")->children().at(0)->children().at(0);
    const double restingY = charm->y();
    // The waits add up, so the charm is sampled at 0.2, 2.2 and 3.55 seconds: in its first move,
    // at rest, and moving again.
    for (const auto& [seconds, isInTheAir] : {std::pair{0.2, true}, {2.0, false}, {1.35, true}}) {
        wait(seconds);
        EXPECT_EQ(charm->y() > restingY, isInTheAir);
    }
}

TEST_F(LevelWidgetsTest, TheStreakPopupShowsAsOftenInADayAsItMay) {
    start(R"([{"level": 0, "UnlockDays": 5, "UnlockDaysIsConsecutive": false, "UnlockPopupLimit": 1}])");
    comeBackAfterDays(3);
    Catalogue::showLevelUnlockUI(&scene(), countClosings());
    wait(1);
    EXPECT_FALSE(scene().find("consecutiveDay")->isShown());
    EXPECT_EQ(scene().find<engine::Label>("nonConsecutiveDay/txtDays1")->text(), "5 DAYS");
    EXPECT_EQ(scene().find<engine::Label>("txtDays2")->text(), "3 DAYS");
    pressBack();
    // The second press must not report the closing again, hence a count of 1 below.
    pressBack();
    wait(1);
    EXPECT_EQ(m_closings, 1);

    Catalogue::showLevelUnlockUI(&scene(), countClosings());
    // With the limit of 1 used up, the callback runs within the call itself, without a wait, and
    // nothing joins the scene.
    EXPECT_EQ(m_closings, 2);
    EXPECT_TRUE(scene().children().empty());
    comeBackAfterDays(1);
    EXPECT_TRUE(Catalogue::shouldShowLevelUnlockUI());
}

TEST_F(LevelWidgetsTest, TheCongratulationOffersTheDownloadOnlyWhileItIsNeeded) {
    startAsShipped();
    // The order matters: tapping the download in the first pass brings the bundle up to date,
    // which is why the second pass offers okButton.
    for (const auto& [offered, hidden] : {std::pair{"downloadButton", "okButton"}, {"okButton", "downloadButton"}}) {
        Catalogue::showLevelUnlockCongratulationUI(&scene(), countClosings(), kStreakLevel);
        wait(1);
        EXPECT_FALSE(scene().find(hidden)->isShown());
        tap(scene().find(offered));
        wait(1);
        EXPECT_FALSE(Catalogue::isLevelBundleMissingOrOld(kStreakLevel));
    }
    EXPECT_EQ(m_closings, 2);
}

} // namespace
} // namespace zx
