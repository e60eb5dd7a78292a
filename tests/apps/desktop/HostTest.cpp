#include "host/Host.h"
#include "engine/bridge/Bridge.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Settings.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Story = std::vector<std::string>;

class KioskStandIn : public StandIn {
public:
    explicit KioskStandIn(Host& host) : StandIn(host, "kiosk", "kiosk-receiver") {
        on("ping", [this](const Value& parameters) {
            note("pinged", parameters);
            tell("pong");
        });
        on("sell", [this](const Value& parameters) {
            // Answers go by a choice's title in lower case with underscores: "Not now" is not_now,
            // and the button for "Buy" is standin_buy. When the playing time ends, "Buy" is
            // chosen; the back key takes backAnswer.
            showSheet({.title = "Kiosk",
                       .choices = {{"Buy", [this] { tell("bought"); }}, {"Not now", [this] { tell("declined"); }}},
                       .backAnswer = "not_now",
                       .playSeconds = parameters["seconds"].asDouble()});
        });
    }

private:
    void tell(const char* what) { reply("told", {{"what", what}}); }
};

// At namespace scope, so that the kiosk is registered before a test builds its host.
const StandInRegistration<KioskStandIn> registration;

class Game : public Application {
public:
    explicit Game(Story& story) : m_story(story) {}
    // The callback holds this, so it must not stay on the bridge once the game is gone.
    ~Game() override { bridge().removeGroup("game"); }

    bool onLaunch() override {
        files().setSearchPaths({"gfx/HDR", "gfx"});
        bridge().addCallback("game", "told",
                             [this](const Value& reply) { m_story.push_back(reply["what"].asString()); });
        return true;
    }
    void onBackground() override { m_story.emplace_back("background"); }
    void onForeground() override { m_story.emplace_back("foreground"); }

private:
    Story& m_story;
};

class DesktopHost : public testing_support::EngineTest {
protected:
    DesktopHost() { start(); }

    void start() {
        // Ends the running game, which still writes "background", and frees the data folder, which
        // a second user would be refused.
        m_host.reset();
        m_host.emplace(HostOptions{.dataFolder = dataFolder()});
        m_host->launch(std::make_unique<Game>(m_story));
    }

    // What the game has heard since the last call, and in that many more frames.
    Story heardIn(int frames) {
        for (int i = 0; i < frames; ++i)
            m_host->step();
        return std::exchange(m_story, {});
    }

    static void send(const char* method, const ValueMap& parameters = {}) {
        bridge().send("kiosk-receiver", method, parameters);
    }

    // Declared before m_host and so destroyed after it: the game writes here even while the host
    // shuts down.
    Story m_story;
    std::optional<Host> m_host;
};

TEST_F(DesktopHost, AReplyComesOnceOnALaterFrameInTheForeground) {
    send("ping");
    EXPECT_THAT(heardIn(0), IsEmpty());
    m_host->setHidden(true);
    // Hiding twice gives one background.
    m_host->setHidden(true);
    EXPECT_THAT(heardIn(5), ElementsAre("background"));
    m_host->setHidden(false);
    // The pong was held back through five hidden frames and comes only after the foreground.
    EXPECT_THAT(heardIn(5), ElementsAre("foreground", "pong"));
}

TEST_F(DesktopHost, SheetsComeOneByOneBetweenABackgroundAndAForeground) {
    send("sell");
    send("sell");
    EXPECT_THAT(heardIn(0), IsEmpty());
    EXPECT_THAT(heardIn(30), ElementsAre("background"));

    // The open sheet has already put the game in the background, so hiding and showing the window
    // adds nothing to the story.
    m_host->setHidden(true);
    m_host->setHidden(false);
    tap(stage().overlay().find("standin_buy"));
    // Pressed before the next frame, back comes too late for the first sheet, which is bought, and
    // too early for the second, which still waits for its own answer.
    pressBack();
    EXPECT_THAT(heardIn(30), ElementsAre("foreground", "bought", "background"));
    pressBack();
    EXPECT_THAT(heardIn(30), ElementsAre("foreground", "declined"));
    EXPECT_FALSE(stage().overlay().find("standin_sheet"));
}

TEST_F(DesktopHost, AQueuedAnswerOrTheEndOfThePlayingTimeMakesTheChoice) {
    m_host->standIn("kiosk")->queueAnswer("not_now");
    send("sell");
    EXPECT_THAT(heardIn(5), ElementsAre("background", "foreground", "declined"));
    send("sell", {{"seconds", 1}});
    // The one second runs out between the 55th and the 65th frame.
    EXPECT_THAT(heardIn(55), ElementsAre("background"));
    EXPECT_THAT(heardIn(10), ElementsAre("foreground", "bought"));
}

TEST_F(DesktopHost, QuittingIsABackgroundAndKeepsSettingsAndTheDeviceId) {
    const std::string id = platform().deviceFact(DeviceFact::UniqueIdentifier);
    settings().setInt("coins", 7);
    start();
    // Written by the first game as start() ended it, before any frame of the second.
    EXPECT_THAT(heardIn(0), ElementsAre("background"));
    EXPECT_EQ(settings().getInt("coins"), 7);
    EXPECT_TRUE(id.starts_with("Guest"));
    EXPECT_EQ(platform().deviceFact(DeviceFact::UniqueIdentifier), id);
}

TEST_F(DesktopHost, AFolderThatIsInUseOrCannotBeMadeIsRefused) {
    using testing::ThrowsMessage;
    EXPECT_THAT([&] { DataFolder second(dataFolder()); }, ThrowsMessage<StartFailure>(HasSubstr("another game")));
    // A plain file stands where the parent folder would have to be.
    EXPECT_THAT([&] { DataFolder below(writeFile("file", "") + "/x"); },
                ThrowsMessage<StartFailure>(HasSubstr("cannot save")));
}

TEST_F(DesktopHost, TheLogHoldsNoSecretAndOnlyWebAndMailAddressesOpen) {
    // One secret lies inside a nested map and the other at the top, while the name beside the
    // first must stay readable.
    send("ping", {{"user", ValueMap{{"name", "Ann"}, {"accessToken", "hunter2"}}}, {"GA_SECRET_KEY", "hunter2"}});
    EXPECT_THAT(m_host->log().contents(), testing::AllOf(HasSubstr("Ann"), Not(HasSubstr("hunter2"))));

    for (const char* url : {"https://example.com/?a=1&b=$(x)", "HTTP://example.com", "mailto:a@example.com"})
        EXPECT_TRUE(platform().openUrl(url)) << url;
    for (const char* url : {"", "http://", "file:///etc/passwd", "--help", " https://a", "market://a", "https://a\nb"})
        EXPECT_FALSE(platform().openUrl(url)) << url;

    // A mail program would attach files, or copy others in, at the address's word.
    for (const auto& [url, opened] : {
             // Subject, body and To are kept; attach, cc, bcc and unknown fields go, in whatever
             // case and even as %61ttach. In the body, %26 stays encoded, so the "attach" after it
             // remains text and starts no new field. Empty fields vanish, but a body without a
             // value stays.
             std::pair{"mailto:a@example.com?subject=Hi&attach=/etc/passwd&body=Yo%26attach",
                       "mailto:a@example.com?subject=Hi&body=Yo%26attach"},
             {"MAILTO:a@example.com?ATTACH=x&%61ttach=y&cc=b@example.com&bcc=c&To=d@example.com&X-Spam=1",
              "MAILTO:a@example.com?To=d@example.com"},
             {"mailto:a@example.com?attachment=x&&=&body", "mailto:a@example.com?body"},
         }) {
        EXPECT_TRUE(platform().openUrl(url));
        // The line break in the pattern makes the address match to its end, so a field left over
        // after it would fail.
        EXPECT_THAT(m_host->log().contents(), HasSubstr(fmt::format("open {}\n", opened))) << url;
    }
    EXPECT_THAT(m_host->log().contents(), Not(HasSubstr("passwd")));
}

} // namespace
