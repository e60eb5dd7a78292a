/*
 * Checks the accounting of a Budget, first alone and then while the engine charges to it what it
 * makes from one folder. A charge past a bound returns false and leaves a message that names the
 * total and its largest part. The fixture connects a shared budget to texture, layout and emitter
 * making, so the later tests see refusals as null or empty results plus one logged error.
 */
#include "engine/files/Budget.h"

#include "../render/Pictures.h"
#include "engine/animation/Layout.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "engine/files/PropertyList.h"
#include "engine/graph/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Total = Budget::Total;

constexpr double kMegabyte = 1 << 20;

// A megabyte of pictures, and ten of each of the rest.
Budget small() {
    return Budget({kMegabyte, 10, 10, 10, 10});
}

// A file kept once counts once, at the most that it was charged; the line names the total and the largest part.
TEST(Budget, SumsWhatEachFileKeepsOnceAndNamesTheFileThatAddsTheMost) {
    Budget budget = small();
    EXPECT_TRUE(budget.chargeOnce(Total::PictureBytes, "a.png", 0.25 * kMegabyte));
    EXPECT_TRUE(budget.chargeOnce(Total::PictureBytes, "a.png", 0.125 * kMegabyte));
    EXPECT_TRUE(budget.chargeOnce(Total::PictureBytes, "a.png", 0.375 * kMegabyte));
    EXPECT_TRUE(budget.chargeOnce(Total::PictureBytes, "b.png", 0.5 * kMegabyte));
    EXPECT_TRUE(budget.chargeOnce(Total::Nodes, "b.csb", 10));
    // The three charges for a.png count as their largest, 0.375, not as their sum of 0.75; with
    // 0.5 for b.png that makes 0.875.
    EXPECT_EQ(budget.spent(Total::PictureBytes), 0.875 * kMegabyte);
    EXPECT_EQ(budget.overrun(), std::nullopt);

    // The refused quarter still enters the message: 0.875 + 0.25 = 1.125, shown as 1.1 MB. The
    // largest part remains b.png, with half a megabyte.
    EXPECT_FALSE(budget.chargeOnce(Total::PictureBytes, "c.png", 0.25 * kMegabyte));
    EXPECT_EQ(budget.largestPart(), "b.png");
    EXPECT_EQ(budget.overrun(), "its pictures' decoded bytes come to 1.1 MB, past the 1.0 MB that one may make; b.png "
                                "adds the most, 512.0 KB");
}

// What lives is given back when it goes; a refusal stays told, as what was refused is given back at once.
TEST(Budget, GivesBackWhatNoLongerLivesAndKeepsARefusal) {
    Budget budget = small();
    EXPECT_TRUE(budget.charge(Total::Particles, "sparks.plist", 6));
    EXPECT_TRUE(budget.charge(Total::Particles, "sparks.plist", 4));
    // Unlike chargeOnce, charge adds up for the same file: 6 + 4 - 6 leaves 4, and the five stars
    // bring it to 9.
    budget.refund(Total::Particles, "sparks.plist", 6);
    EXPECT_TRUE(budget.charge(Total::Particles, "stars.plist", 5));
    EXPECT_EQ(budget.spent(Total::Particles), 9);

    EXPECT_FALSE(budget.charge(Total::Particles, "stars.plist", 5));
    // The refund comes before overrun is read, yet the message still tells the moment of refusal:
    // 9 + 5 = 14, of which stars.plist had 5 + 5 = 10.
    budget.refund(Total::Particles, "stars.plist", 5);
    EXPECT_THAT(budget.overrun(), testing::Optional(AllOf(HasSubstr("emitters' particles come to 14, past the 10"),
                                                          HasSubstr("stars.plist adds the most, 10"))));
}

// A machine's folder, its files charged as the engine makes them: what is past the budget is not made, and what lies
// outside the folder counts for nothing.
class ChargedMaking : public testing_support::EngineTest {
protected:
    ChargedMaking() {
        files().addSearchPath(m_folder);
        // Four pictures fill it.
        m_budget = std::make_shared<Budget>(Budget::Bounds{4 * Budget::pictureBytes(40, 20), 10, 10, 10, 10});
        // By now m_folder is set, as member initializers run before the constructor's body.
        chargeMakingTo(m_budget, m_folder);
    }
    // Charging is switched on through a free function and not tied to the fixture's lifetime, so
    // it has to be ended here or it would go on into the next test.
    ~ChargedMaking() override { stopCharging(); }

    std::string picture(const std::string& name, const std::string& folder) const {
        // Two blocks of 20 side by side give the 40 by 20 picture by which the bound is reckoned.
        return testing_support::writeBlocks(folder + name, {{testing_support::kRed, testing_support::kBlue}}, 20);
    }
    // Of four nodes.
    std::string layout(const std::string& name) const { return writeFile("machine/" + name, kLayout); }
    std::string emitter(const std::string& name) const {
        // The maxParticles of 4 is what each living emitter is charged, so two fit under the bound
        // of ten and a third does not.
        writePropertyList(m_folder + name,
                          ValueMap{{"image", "spark.png"}, {"particleLifespan", 1}, {"maxParticles", 4}});
        return m_folder + name;
    }

    static constexpr std::string_view kLayout =
        R"({"root": {"children": [{}, {}, {}]}, "timeline": {"duration": 1, "events": [[0, "a"]]}})";
    // Writing the .keep file makes the folder exist before it is searched or charged.
    const std::string m_folder = folderOf(writeFile("machine/.keep", ""));
    std::shared_ptr<Budget> m_budget;
};

TEST_F(ChargedMaking, PicturesPastTheBudgetAreRefusedOnceItIsSpent) {
    const std::string outside = picture("outside.png", dataFolder());
    for (const std::string name : {"a.png", "b.png", "c.png", "d.png"})
        EXPECT_NE(textures().get(picture(name, m_folder)), nullptr) << name;
    // The budget is full by now, so this passes just because a.png was already charged; the
    // outside picture passes because its folder is not the charged one.
    EXPECT_NE(textures().get(picture("a.png", m_folder)), nullptr);
    EXPECT_NE(textures().get(outside), nullptr);
    EXPECT_EQ(takeErrors(), std::vector<std::string>{});

    EXPECT_EQ(textures().get(picture("e.png", m_folder)), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(m_folder), HasSubstr("pictures' decoded bytes"))));
}

TEST_F(ChargedMaking, LayoutsCountTheirNodesAndTimelinesOnceAndEmittersWhileTheyLive) {
    layout("Four.csb");
    layout("Other.csb");
    emitter("sparks.plist");
    picture("spark.png", m_folder);
    // What they name is kept whole at once.
    for (int build = 0; build < 3; ++build)
        EXPECT_NE(loadLayout("Four.csb"), nullptr);
    EXPECT_NE(loadLayout("Other.csb"), nullptr);
    // Two layouts of four nodes make 8, although Four.csb was loaded three times.
    EXPECT_EQ(m_budget->spent(Total::Nodes), 8);
    EXPECT_EQ(m_budget->spent(Total::TimelineEntries), 2 * timelineEntries(parseJsonValue(kLayout).value()));

    Ref<ParticleSystem> first = create<ParticleSystem>("sparks.plist");
    Ref<ParticleSystem> second = create<ParticleSystem>("sparks.plist");
    first = nullptr;
    // The particles come back when the emitter is destroyed, so the garbage has to be collected
    // before the third is made: 4 + 4 - 4 + 4 = 8.
    Object::collectGarbage();
    const Ref<ParticleSystem> third = create<ParticleSystem>("sparks.plist");
    EXPECT_EQ(m_budget->spent(Total::Particles), 8);
    EXPECT_EQ(takeErrors(), std::vector<std::string>{});

    // A refused emitter is still an object that can join the scene and be stepped, but it emits
    // nothing. Its four particles appear in the message as 12 and not in what is spent.
    const Ref<ParticleSystem> refused = create<ParticleSystem>("sparks.plist");
    scene().addChild(refused.get());
    step(30);
    EXPECT_EQ(refused->particleCount(), 0U);
    EXPECT_EQ(m_budget->spent(Total::Particles), 8);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("emitters' particles come to 12")));
    // Four more nodes would make 12, past the ten allowed.
    EXPECT_EQ(loadLayout(layout("Third.csb")), nullptr);
}

} // namespace
} // namespace engine
