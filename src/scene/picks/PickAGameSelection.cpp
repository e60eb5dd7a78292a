/*
 * Offers up to four game cards and reports the index of the one pressed. The constructor arranges
 * and fills the cards, then starts a chain of timeline sections, each starting the next as it
 * ends, until the idle loop. A press starts a second chain: the touch effect, the other cards
 * dropping away while the chosen one flies out, and finally the callback. A card's index is the
 * same in kSlots, in m_cards, in the widget tags and in the reported result, so the order of the
 * slots must not change on its own.
 */
#include "scene/picks/PickAGameSelection.h"

#include "core/common/ResolutionSelector.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/CreateScreen.h"
#include "core/sound/ScreenMusic.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileSystem.h"
#include "engine/graph/Sprite.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace zx {

using namespace engine;

namespace {

// The container is what gets removed when a slot is not needed; the box inside the layout is the
// card that is filled, measured and moved.
struct CardSlot {
    std::string_view container;
    std::string_view box;
};

// Their widgets are tagged with their places in this list.
constexpr std::array<CardSlot, 4> kSlots{{{"container_blue", "Blue_Box"},
                                          {"container_red", "Red_Box"},
                                          {"container_violet", "Violet_Box"},
                                          {"container_orange", "Orange_Box"}}};
constexpr std::size_t kOptionLines = 3;

void showPicture(Node* card, std::string_view image) {
    const Size bounds = card->require("displayImageBounds")->size();
    auto* picture = card->require<Sprite>("displayImage");
    picture->setImage(image);
    // Without a frame there is no size to divide by. The smaller ratio keeps the whole picture
    // inside: 400 by 400 in bounds of 200 by 100 is scaled by 0.25.
    if (picture->frame())
        picture->setScale(std::min(bounds.width / picture->width(), bounds.height / picture->height()));
}

void playCardSlideOutAnimation(Node* card) {
    card->runAction(act::spawn({act::moveTo(0.5, {card->x(), -1000}, Easing::QuadIn), act::fadeOut(0.5)}));
}

} // namespace

void PickAGameSelection::addSearchPath() {
    files().addSearchPath("ModuleCommonResources/" + ResolutionSelector::getResultionString() + "/PickAGame");
    files().addSearchPath("ModuleCommonResources/CSB/PickAGame");
}

void PickAGameSelection::displayPickAGameMode(Node* parent, const std::vector<PickAGameCardInfo>& cards, bool sound,
                                              const PickCallback& onPicked) {
    // With fewer than two cards there is nothing to choose, so index 0 is reported at once, even
    // for an empty list. The same happens when the screen cannot be built. The test also gives
    // arrangeCards the two cards it needs.
    if (auto* screen = cards.size() > 1 ? createScreen<PickAGameSelection>(cards, sound, onPicked) : nullptr)
        parent->addChild(screen);
    else
        onPicked(0);
}

PickAGameSelection::PickAGameSelection(const std::vector<PickAGameCardInfo>& cards, bool sound, PickCallback onPicked)
    : AnimationLayer(kLayout, {}, sound), m_onPicked(std::move(onPicked)) {
    // Cards beyond the number of slots are left out.
    arrangeCards(std::min(cards.size(), kSlots.size()));
    for (std::size_t index = 0; index < m_cards.size(); ++index)
        fillCardInfo(m_cards[index], cards[index]);
    if (sound)
        add<ScreenMusic>("PickBonusGame_Music_Loop");
    playAppearingAnimation();
}

void PickAGameSelection::arrangeCards(std::size_t count) {
    for (const CardSlot& slot : kSlots) {
        if (m_cards.size() < count)
            m_cards.push_back(require(slot.box));
        else
            require(slot.container)->removeFromParent();
    }
    // Two or three cards are shifted to the x of a marker in the layout, such as
    // "position_2_boxes". Four stay where the layout has them.
    if (count < kSlots.size())
        require("container_all_boxes")->setX(require(fmt::format("position_{}_boxes", count))->x());

    // Four cards are too many for a narrow screen.
    const double rowWidth = static_cast<double>(count) * (m_cards[1]->x() - m_cards[0]->x());
    // The row is reckoned as the step between the first two cards times their number, so there
    // must be at least two. Four cards 300 apart make 1200, which a screen 960 wide scales by 0.8.
    require("centerContainer")->setScale(std::min(1.0, width() / rowWidth));
}

void PickAGameSelection::fillCardInfo(Node* card, const PickAGameCardInfo& info) {
    showPicture(card, info.image);
    ui::setText(card, "txtTitle", info.title, "titleBounds");
    ui::setText(card, "txtSubTitle", info.subtitle, "subTitleBounds");
    ui::setText(card, "txtFreeSpinNumber", std::to_string(info.freeSpinCount), "freeSpinNumberBounds");
    ui::setText(card, "txtFreeSpin", localized("pick_a_game_free_spins_text"), "freeSpinBounds");
    // Every option label is written, with an empty text where the card has fewer options, so that
    // none keeps the layout's own text. Options past the third are not shown.
    for (std::size_t line = 1; line <= kOptionLines; ++line)
        ui::setText(card, fmt::format("txtOption{}", line), line <= info.options.size() ? info.options[line - 1] : "",
                    fmt::format("option{}Bounds", line));

    ui::setVisible(card, "multiplierContainer", info.multiplier != PickAGameCardInfo::kNoMultiplier);
    ui::setText(card, "txtMultiplierValue",
                std::to_string(info.multiplier) + localized("pick_a_game_multiplier_count_append_text"),
                "multiplierValueBounds");
    ui::setText(card, "txtMultiplier", localized("pick_a_game_multiplier_text"), "multiplierBounds");

    ui::setText(card, "txtStartButton", localized("pick_a_game_start_button"), "startBounds");
    // Both the background and the start button choose the card, as soon as the finger goes down.
    // The tag of the touched widget tells which card it was.
    for (const char* name : {"backgroundLayout", "startButton"})
        card->require<Widget>(name)->setTouchCallback([this](Widget& sender, TouchPhase phase) {
            if (phase == TouchPhase::Began)
                cardPressed(sender.tag());
        });
}

void PickAGameSelection::playAppearingAnimation() {
    playSection("AppearingMain", [this] { playCardAppearingAnimation(0); });
}

void PickAGameSelection::playCardAppearingAnimation(std::size_t index) {
    // All four sections are played whatever the number of cards, but the sound only for cards that
    // exist. With two cards, sections 0 and 1 are heard, and 2 and 3 pass silently before the
    // particles.
    if (index == kSlots.size())
        return playParticleAppearingAnimation();
    if (index < m_cards.size())
        playSfx("PickBonusGame_Appear_Sound");
    playSection(fmt::format("Appearing{}", index), [this, index] { playCardAppearingAnimation(index + 1); });
}

void PickAGameSelection::playParticleAppearingAnimation() {
    playSfx("PickBonusGame_WordsAppear_Sound");
    playSection("AppearingParticle", [this] { timeline()->play("Idle", Playback::Loop); });
}

void PickAGameSelection::cardPressed(int index) {
    // A press goes on only if beginClosing accepts it, so the closing chain is not started over by
    // another press.
    if (beginClosing())
        playTouchEffect(index);
}

void PickAGameSelection::playTouchEffect(int chosen) {
    // One flashlight serves all the cards, so it is moved over the chosen one before the effect
    // plays.
    require("touch_Flashlight")->setX(m_cards.at(chosen)->x());
    playSfx("PickBonusGame_Click_BoxMove_Sound");
    playSection("TouchEffect", [this, chosen] { playDisappearingAnimation(chosen); });
}

void PickAGameSelection::playDisappearingAnimation(int chosen) {
    for (Node* card : m_cards)
        if (card != m_cards[chosen])
            playCardSlideOutAnimation(card);
    playSelectCardAnimation(chosen);
}

// It takes the middle, gathers itself, and flies at the player.
void PickAGameSelection::playSelectCardAnimation(int index) {
    Node* card = m_cards[index];
    // The screen's centre is converted to the coordinates of the card's parent, because
    // arrangeCards may have shifted and scaled the containers. The card keeps its height.
    const Vec2 middle{card->parent()->toLocal(size().center()).x, card->y()};
    playSfx("PickBonusGame_FadeOut_Sound");
    // The steps take 0.67, 0.5, 0.1 and 0.14 seconds, so the callback comes after 1.41. In the
    // last step the whole layout fades along with the card.
    card->runAction(act::sequence(
        {act::moveTo(0.67, middle, Easing::SineInOut), act::delay(0.5),
         act::spawn({act::scaleTo(0.1, 0.9), act::fadeTo(0.1, 145)}),
         act::spawn({act::scaleTo(0.14, 2.475), act::fadeOut(0.14), act::targeted(layout(), act::fadeOut(0.14))}),
         act::call([this, index] { raiseCallback(index); })}));
}

void PickAGameSelection::raiseCallback(int index) {
    playSfx("PickBonusGame_Music_Autro");
    finishClosing([this, index] { invokeCopy(m_onPicked, index); });
}

} // namespace zx
