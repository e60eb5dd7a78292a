/*
 * Shows a sheet as a card over the game and reduces every way of closing it to one recorded
 * choice. The constructor fills in the layout, and advance() then slides the card in and fills the
 * bar with the time that its owner passes. Buttons, the back key and the end of the playing time
 * all go through choose(), which only stores an index; the choice's callback is left to whoever
 * reads choice().
 */
#include "host/SheetView.h"

#include "engine/actions/Easing.h"
#include "engine/animation/Layout.h"
#include "engine/graph/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace host {
namespace {

using namespace engine;

constexpr double kSlideSeconds = 0.25;
constexpr double kSlideDistance = 140;
constexpr std::size_t kMostButtons = 4;
constexpr double kButtonSpacing = 336;

std::string answerOf(const Sheet::Choice& choice) {
    std::string answer = choice.text;
    std::ranges::transform(answer, answer.begin(),
                           [](unsigned char letter) { return letter == ' ' ? '_' : std::tolower(letter); });
    return answer;
}

// Shrinks the label to the width of the node named after it with "Bounds", and never enlarges it:
// 400 wide in bounds of 300 gives a scale of at most 0.75. The floor of 1.0 keeps an empty label
// from dividing by zero.
void setFitted(Node& parent, const std::string& name, std::string_view text) {
    Label* label = parent.require<Label>(name);
    label->setText(text);
    label->setScale(
        std::min(label->scaleX(), parent.require(name + "Bounds")->width() / std::max(label->width(), 1.0)));
}

void setFitted(Text& text, std::string_view words) {
    constexpr double kSmallestSize = 20;
    text.setText(words);
    while (text.textSize().height > text.height() && text.fontSize() > kSmallestSize)
        text.setFontSize(text.fontSize() - 2);
}

} // namespace

SheetView::SheetView(Sheet sheet) : m_sheet(std::move(sheet)) {
    setName("standin_sheet");
    keep(blockTouches(this));
    keep(listenToBackKey(this, [this] { choose(m_sheet.backAnswer); }));
    if (Node* layout = loadScreenLayout("Host/StandInSheet.csb"))
        addChild(layout);

    m_card = require("card");
    m_bar = require<LoadingBar>("standin_bar");
    require("standin_progress")->setVisible(m_sheet.playSeconds > 0);
    setFitted(*this, "standin_title", m_sheet.title);
    setFitted(*require<Text>("standin_notice"), m_sheet.notice);
    setFitted(*require<Text>("standin_detail"), m_sheet.detail);
    showPicture();
    addButtons();
    advance(0);
}

void SheetView::showPicture() {
    Sprite* picture = require<Sprite>("standin_picture");
    // Read before setImage(), since the scale below needs both the layout's room and the new
    // picture's size. The smaller ratio fits it whole: 400 x 400 in 200 x 100 gets 0.25.
    const Size room = picture->size();
    picture->setImage(m_sheet.picture);
    picture->setScale(std::min(room.width / picture->width(), room.height / picture->height()));
}

void SheetView::addButtons() {
    const std::size_t first = m_sheet.playSeconds > 0 ? 1 : 0;
    // A playing sheet gives its first choice no button, so two choices leave one. The min() keeps
    // an empty list from wrapping below zero.
    const std::size_t count = m_sheet.choices.size() - std::min(first, m_sheet.choices.size());
    for (std::size_t slot = 0; slot < kMostButtons; ++slot) {
        Button* button = require<Button>(fmt::format("choice{}", slot));
        button->setVisible(slot < count);
        if (slot >= count)
            continue;
        const Sheet::Choice& choice = m_sheet.choices[first + slot];
        button->setName("standin_" + answerOf(choice));
        button->setImage(fmt::format("kit-button-{}.png", choice.style));
        // Spreads the row evenly about the x from the layout: two buttons move by -168 and +168,
        // three by -336, 0 and +336.
        button->setX(button->x() +
                     (static_cast<double>(2 * slot + 1) - static_cast<double>(count)) * kButtonSpacing / 2);
        button->setClickCallback([this, answer = answerOf(choice)] { choose(answer); });
        setFitted(*button, "text", choice.text);
    }
}

void SheetView::advance(double seconds) {
    m_elapsed += seconds;
    const double arrived = std::min(m_elapsed / kSlideSeconds, 1.0);
    setOpacity(toChannel(255 * ease(Easing::QuadOut, arrived)));
    m_card->setY(m_card->pinPoint().y - kSlideDistance * (1 - ease(Easing::BackOut, arrived)));
    if (m_sheet.playSeconds <= 0)
        return;
    m_bar->setPercent(100 * m_elapsed / m_sheet.playSeconds);
    if (m_elapsed >= m_sheet.playSeconds)
        choose(answerOf(m_sheet.choices.at(0)));
}

bool SheetView::choose(std::string_view answer) {
    const auto found = std::ranges::find(m_sheet.choices, answer, answerOf);
    if (found == m_sheet.choices.end())
        return false;
    // The first choice stands. A later answer still returns true but changes nothing, so a video
    // that runs out cannot undo a skip.
    if (!m_chosen)
        m_chosen = static_cast<std::size_t>(found - m_sheet.choices.begin());
    return true;
}

} // namespace host
