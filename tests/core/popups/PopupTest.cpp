/*
 * Opens each kind of popup over a scene that counts the input reaching it, then presses buttons or
 * the back key and checks the answers, sounds and removal. Most tests go through open(), which
 * waits for the popup to finish appearing, and press(), which treats the back key like a button.
 * The destructor of the fixture checks the leak count, so a test can fail after its last line.
 * Many popups report their result only after a closing animation, and the waits between the checks
 * pin down that moment.
 */
#include "core/common/AppEvents.h"
#include "core/common/CommonLoadingLayer.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/IconFlyAnimationEvent.h"
#include "core/common/NotificationBadgeLayer.h"
#include "core/popups/BasicPopup.h"
#include "core/popups/CollectPopup.h"
#include "core/popups/ExcitingPopup.h"
#include "core/popups/NormalPopup.h"
#include "core/popups/PlayerChoicePopup.h"
#include "core/popups/TemplatePopup.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace zx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compared with a button's name in press(), so it must differ from the name of every node.
constexpr std::string_view kBack = "the back key";

// Whatever reaches the scene under a popup fails the test.
class PopupTest : public testing_support::GameTest {
protected:
    PopupTest() {
        scene().keep(engine::listenToBackKey(&scene(), [this] { ++leaks; }));
        // The count is returned as a bool: it is above zero after the increment, so the scene
        // claims the touch.
        scene().keep(engine::listenToTouches(&scene(), {.began = [this](const engine::Touch&) { return ++leaks; }}));
    }
    ~PopupTest() override { EXPECT_EQ(leaks, 0); }

    static void press(std::string_view what) { what == kBack ? pressBack() : tapOn(what); }
    // The wait matters: a popup that is still appearing ignores its buttons, so a press without it
    // would do nothing.
    static void open(engine::Node* popup) {
        ViewManager::showPopup(popup);
        wait(1);
    }

    int leaks = 0;
};

TEST_F(PopupTest, DialogsAnswerEachButtonAndTheBackKey) {
    using enum DialogAnswer;
    using Maker = DialogPopup* (*)(bool cancelable);
    // An info popup takes no cancelable flag, so the argument is dropped to fit the common
    // signature.
    const Maker info = [](bool) -> DialogPopup* { return NormalPopup::createInfoPopup("T", "m"); };
    const Maker single = [](bool c) -> DialogPopup* { return NormalPopup::createSingleButtonPopup("T", "m", "OK", c); };
    const Maker twin = [](bool c) -> DialogPopup* {
        return NormalPopup::createDoubleButtonPopup("T", "m", "Y", "N", c);
    };
    const Maker excitingSingle = [](bool c) -> DialogPopup* {
        return ExcitingPopup::createSingleButtonPopup("Zunovexa_logo.png", "T", "m", "OK", c);
    };
    const Maker excitingTwin = [](bool c) -> DialogPopup* {
        return ExcitingPopup::createDoubleButtonPopup("Zunovexa_logo.png", "T", "m", "Y", "N", c);
    };
    // Each row holds the dialog, whether it is cancelable, what is pressed and the answers
    // expected. The back key means Close on a cancelable dialog. On others it takes the milder
    // button: Ok where a normal popup has only that one, Cancel where there are two. An exciting
    // popup with a single button ignores it instead.
    const std::tuple<Maker, bool, std::string_view, std::vector<DialogAnswer>> cases[] = {
        {info, true, kBack, {Close}},
        {info, true, "Btn_Ok", {}},
        {single, true, "Btn_Ok", {Ok}},
        {single, true, "Btn_close", {Close}},
        {single, false, "Btn_close", {}},
        {single, false, kBack, {Ok}},
        {twin, true, "Btn_Yes", {Ok}},
        {twin, true, "Btn_No", {Cancel}},
        {twin, true, kBack, {Close}},
        {twin, false, kBack, {Cancel}},
        {excitingSingle, true, "m_okButton", {Ok}},
        {excitingSingle, true, "m_crossButton", {Close}},
        {excitingSingle, true, kBack, {Close}},
        {excitingSingle, false, kBack, {}},
        {excitingTwin, true, "m_yesButton", {Ok}},
        {excitingTwin, true, "m_noButton", {Cancel}},
        {excitingTwin, false, kBack, {Cancel}},
    };
    int row = 0;
    for (const auto& [make, cancelable, what, expected] : cases) {
        SCOPED_TRACE(row++);
        std::vector<DialogAnswer> answers;
        DialogPopup* dialog = make(cancelable);
        dialog->setAnswerCallback([&](DialogAnswer answer) { answers.push_back(answer); });
        open(dialog);
        press(what);
        EXPECT_EQ(answers, expected);
        // An empty list of answers means that the press had no effect at all: no click is heard
        // and the popup stays.
        EXPECT_EQ(isPlaying("btn-click"), !expected.empty());
        EXPECT_EQ(popupCount(), expected.empty() ? 1 : 0);
        // Rows without an answer leave their dialog open, and it would spoil the popup count of
        // the next row.
        ViewManager::getPopupLayer()->removeAllChildren();
    }
}

TEST_F(PopupTest, HoweverItIsClosedTheRewardFliesAndIsCollectedOnce) {
    for (const std::string_view what : {std::string_view("collectButton"), std::string_view("close_button"), kBack}) {
        SCOPED_TRACE(what);
        std::vector<std::int64_t> collected;
        int flights = 0;
        const auto topBar = engine::listen(kIconFlyAnimation, 1, [&](const IconFlyAnimationEvent& flight) {
            // Adds one only for a flight of gems that carries a picture, so a flight with the
            // wrong content fails the count.
            flights += flight.type == IconFlyAnimationEvent::AnimationType::Gems && flight.spriteFrame;
        });
        // Five billion does not fit 32 bits, so the amount must stay a 64-bit one from the label
        // to the callback.
        open(CollectPopup::create({"T", "m", 5'000'000'000, Currency::Gems},
                                  [&](Currency, std::int64_t amount) { collected.push_back(amount); }));
        EXPECT_EQ(scene().require<engine::Label>("credit_label")->text(), "5,000,000,000");

        press(what);
        // A second way out while the popup is already closing. It must neither collect again nor
        // reach the scene.
        pressBack();
        wait(1);
        // The reward is handed over more than 1 second after the press but within 1.2, once the
        // popup has played its ending.
        EXPECT_THAT(collected, IsEmpty());
        wait(0.2);
        EXPECT_THAT(collected, ElementsAre(5'000'000'000));
        EXPECT_EQ(flights, 1);
        EXPECT_EQ(popupCount(), 0);
    }
}

TEST_F(PopupTest, AnnouncementsIgnoreInputAndLeaveByThemselves) {
    int closed = 0;
    const auto onClose = [&] { ++closed; };
    ViewManager::showPopup(TemplatePopup::createGameModeBonusStartPopup("T", "m", onClose));
    ViewManager::showPopup(TemplatePopup::createGameModeFreeSpinStartPopup("T", "10", onClose));
    ViewManager::showPopup(TemplatePopup::createGameModeEndPopup("T", "1,000", "", onClose));
    // The empty callback checks that a popup closes without one; that is why four popups give
    // three calls below.
    ViewManager::showPopup(TemplatePopup::createGameModeEndPopup("T", "1,000", "", {}));
    tapOn("PnlDlg");
    pressBack();
    // All four are still there after this and gone one step later, so neither the tap nor the back
    // key shortened their time.
    step(102);
    EXPECT_EQ(popupCount(), 4);
    step();
    EXPECT_EQ(popupCount(), 0);
    EXPECT_EQ(closed, 3);
}

TEST_F(PopupTest, TheLimitedTimeOfferReportsItsButton) {
    using enum LimitedTimePopupButtonType;
    std::vector<LimitedTimePopupButtonType> pressed;
    for (const std::string_view what : {std::string_view("rate_Button"), std::string_view("m_closeButton"), kBack}) {
        open(TemplatePopup::createLimitedTimePopup("T", "m", "1", "GO", [&](auto type) { pressed.push_back(type); }));
        press(what);
    }
    // The back key counts as the close button, hence two times Close.
    EXPECT_THAT(pressed, ElementsAre(Action, Close, Close));
    EXPECT_EQ(popupCount(), 0);
}

TEST_F(PopupTest, OnlyThePlayersFirstChoiceCounts) {
    using enum PlayerTypeChoice;
    const std::tuple<std::string_view, PlayerTypeChoice, std::string> cases[] = {
        {"Casual/BGImage", Casual, localized("PLAYER_TYPE_CHOICE_CASUAL_ACTIVATED")},
        {"Casino/BGImage", Casino, localized("PLAYER_TYPE_CHOICE_CASINO_ACTIVATED")},
        {"closeButton", Closed, ""},
        {kBack, Closed, ""},
    };
    for (const auto& [what, expected, header] : cases) {
        SCOPED_TRACE(what);
        std::vector<PlayerTypeChoice> choices;
        PlayerChoicePopup* popup = PlayerChoicePopup::create([&](auto choice) { choices.push_back(choice); });
        popup->show();
        open(popup);
        press(what);
        // A second choice and the back key come while the first choice is being shown. The header
        // and the single entry in choices prove that both are ignored.
        tapOn("Casino/BGImage");
        pressBack();
        // The header changes at once, while the callback waits for the animation. Closing without
        // a choice leaves the header empty.
        EXPECT_EQ(popup->require<engine::Label>("ModeHeader/txtHeader")->text(), header);
        EXPECT_THAT(choices, IsEmpty());

        wait(0.6);
        EXPECT_EQ(isPlaying("CasualVsCasinoScreen_Option_Sound"), expected != Closed);
        wait(2);
        EXPECT_THAT(choices, ElementsAre(expected));
        EXPECT_EQ(popupCount(), 0);
    }
}

TEST_F(PopupTest, AModalAnswersOnlyWhileItIdlesAndClosesOnce) {
    struct Modal : ModalLayer {
        explicit Modal(int& closed) : ModalLayer("CollectPopup.csb", {.sound = "fx-popup"}) {
            // The parameter is a reference to the test's counter, so the lambda may use it after
            // the constructor has returned.
            onCloseButton("close_button", [&, this] { close([&] { ++closed; }); });
        }
    };
    int closed = 0;
    // The reference keeps the modal alive after its removal from the layer, so that the test can
    // still call it.
    const engine::Ref<Modal> modal = engine::create<Modal>(closed);
    ViewManager::showPopup(modal);
    EXPECT_TRUE(isPlaying("fx-popup"));
    // Both come while the modal is still appearing; they are swallowed, not kept for later, as
    // isClosing() shows a second afterwards.
    pressBack();
    tapOn("close_button");
    wait(1);
    EXPECT_FALSE(modal->isClosing());

    tapOn("close_button");
    // The tap has already begun the closing, so this request and its callback are dropped: closed
    // ends at 1, not 2.
    modal->closeNow([&] { ++closed; });
    EXPECT_EQ(closed, 0);
    wait(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popupCount(), 0);
}

TEST_F(PopupTest, ABasicPopupsButtonsAreDeadWhileItsCodeAnimatesIt) {
    struct Popup : BasicPopup {
        Popup() : BasicPopup("CollectPopup.csb") { initCloseButton("close_button"); }
        // Both animations last a second and end by calling done. Until then the popup counts as
        // animating, which is the state under test.
        void playShowAnimation(const Callback& done) override { runAction(engine::act::after(1, done)); }
        void playHideAnimation(const Callback& done) override { runAction(engine::act::after(1, done)); }
        void onHideFinished() override { ++hidden; }
        int hidden = 0;
    };
    const engine::Ref<Popup> popup = engine::create<Popup>();
    ViewManager::showPopup(popup);
    popup->show();
    tapOn("close_button");
    wait(1);
    EXPECT_FALSE(popup->isClosing());

    tapOn("close_button");
    // Asks again during the hide animation that the tap began; onHideFinished() must still run
    // only once.
    popup->hide();
    wait(1.1);
    EXPECT_EQ(popup->hidden, 1);
    EXPECT_EQ(popupCount(), 0);
}

TEST_F(PopupTest, TheBusyOverlayTakesTouchesAndOnRequestTheBackKey) {
    CommonLoadingLayer* overlay = CommonModuleUtils::getLoadingLayer();
    open(overlay);
    tap(overlay);
    pressBack();
    // Of the tap and the back key just one gets through. Resetting the count keeps the check in
    // the destructor valid.
    EXPECT_EQ(std::exchange(leaks, 0), 1);

    overlay->setConsumeBackKey(true);
    // Nothing is checked here, because the fixture's destructor fails the test if this press
    // reaches the scene.
    pressBack();
}

TEST_F(PopupTest, ABadgeAnnouncesItsComingAndGoing) {
    struct Badge : NotificationBadgeLayer {
        Badge() {
            EXPECT_TRUE(initWithFile("GameModeEndPopup.csb"));
            timeline()->playAll();
        }
    };
    // The events and the completion callback share one log, which proves that the callback comes
    // after the badge has announced its leaving.
    std::vector<std::string> log;
    const auto turns = engine::listen(kNotificationBadge, 1, [&](bool shown) { log.push_back(shown ? "in" : "out"); });
    auto* badge = engine::create<Badge>();
    badge->setCompletionCallback([&] { log.emplace_back("completed"); });
    open(badge);
    wait(1);
    EXPECT_THAT(log, ElementsAre("in", "out", "completed"));
    EXPECT_EQ(popupCount(), 0);
}

} // namespace
} // namespace zx
