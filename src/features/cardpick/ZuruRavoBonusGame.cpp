/*
 * Runs a card-pick round from the first deal to the payout. A tap goes through touchCallback to
 * onSelect, where the board's answer picks the branch: no pair yet, a pair that leads to the next
 * level's deal, or a pair that pays. The paying branch is a chain of timers that shows the pair,
 * turns the other cards over, counts the win up, closes the layer and reports. Input goes off as
 * soon as a pair is found and comes back only after a new deal.
 */
#include "features/cardpick/ZuruRavoBonusGame.h"

#include "core/common/TextUtils.h"
#include "core/sound/ScreenMusic.h"
#include "engine/actions/Actions.h"
#include "features/cardpick/ZuruRavoCardNode.h"

#include <algorithm>
#include <fmt/format.h>

namespace zx {

using namespace engine;

namespace {

constexpr std::string_view kSheet = "ZuruRavoBonus.plist";
constexpr std::string_view kCountTimer = "count";
// A win is counted up in about this many frames. 1000 rises by 25 a frame and takes 40; 1030 also
// rises by 25 and takes 42, with the last step cut short to land on the total.
constexpr int kCountSteps = 40;
// How long a pair is left to be seen, and then the rest of the board.
constexpr double kPairSeconds = 0.7;
constexpr double kRevealSeconds = 2;
constexpr Color kUnmatchedTint{120, 110, 150};

} // namespace

ZuruRavoBonusGame::ZuruRavoBonusGame(ResultCallback onResult, std::int64_t bet, const ZuruRavoTables& tables)
    : ModalLayer(kLayout),
      m_onResult(std::move(onResult)),
      m_bet(bet),
      m_board(tables),
      m_goal(this, "BmpLblGoal"),
      m_counter(this, "BmpLblBonus") {
    spriteFrames().addSheet(kSheet);
    add<ScreenMusic>("zuru_ravo_bg_sound");
    for (int position = 0; position < ZuruRavoBoard::kCardCount; ++position)
        m_buttons[position] =
            onSilentButton(fmt::format("ButtonCard{}", position), [this, position] { touchCallback(position); });
    // Needs m_buttons filled, as each card becomes a child of its button.
    placeCards();
}

ZuruRavoBonusGame::~ZuruRavoBonusGame() {
    spriteFrames().removeSheet(kSheet);
}

// The counting sound loops, so a layer that leaves the scene in mid-count has to silence it here.
// After a full count, countUp has already stopped it.
void ZuruRavoBonusGame::onExit() {
    SoundsHandler::stopSfx(m_counterSound);
}

void ZuruRavoBonusGame::placeCards() {
    for (int position = 0; position < ZuruRavoBoard::kCardCount; ++position) {
        Widget* button = m_buttons[position];
        button->removeAllChildren();
        // touchCallback disabled the buttons that were tapped on the last level.
        button->setEnabled(true);
        // Levels count from 1 and the card pictures from 0.
        m_cards[position] = button->add<ZuruRavoCardNode>(m_board.getLevel() - 1, m_board.getCardValue(position));
        m_cards[position]->setPosition(button->size().center());
    }
    updateRewardLabel();
}

void ZuruRavoBonusGame::updateRewardLabel() {
    const auto [min, max] = m_board.getMinMaxRewardForLevel();
    m_goal.setText(fmt::format("Level {}: Win {}x to {}x Credits!", m_board.getLevel(),
                               TextUtils::formatWithCommas(min), TextUtils::formatWithCommas(max)));
}

void ZuruRavoBonusGame::touchCallback(int position) {
    m_buttons[position]->setEnabled(false);
    if (m_cards[position]->runFlip())
        onSelect(position);
}

void ZuruRavoBonusGame::onSelect(int position) {
    const int match = m_board.findWin(position);
    if (match == ZuruRavoBoard::kNoMatch) {
        SoundsHandler::playSfx("IconFlip_Sound");
        return;
    }

    setInteractive(false);
    showPair();
    if (match == ZuruRavoBoard::kHigherWin) {
        SoundsHandler::playSfx("HigherWin_Sound");
        timers().after(kPairSeconds, [this] { onHigherLevel(); });
    } else {
        // Fixed before the animations start; the count and the final report both read it.
        m_result = ZuruRavoBonusGameSimulator::makeResult(m_bet, match);
        SoundsHandler::playSfx("NumbersWin_Sound");
        timers().after(kPairSeconds, [this] { onSuccess(); });
    }
}

// The other cards step back into the shade.
void ZuruRavoBonusGame::showPair() {
    const auto [first, second] = m_board.getMatchedPair();
    for (int position = 0; position < ZuruRavoBoard::kCardCount; ++position)
        if (position != first && position != second)
            m_cards[position]->runAction(act::tintTo(0.4, kUnmatchedTint));
}

void ZuruRavoBonusGame::onHigherLevel() {
    // The board has to move on first, because placeCards reads the level, the card values and the
    // reward range from it.
    m_board.dealNextLevel();
    placeCards();
    playSection("deal", [this] {
        setInteractive(true);
        timeline()->play("idle", Playback::Loop);
    });
}

void ZuruRavoBonusGame::onSuccess() {
    // Cards that are turned already ignore the call, so only those still face down turn over.
    for (ZuruRavoCardNode* card : m_cards)
        card->runFlip();
    const auto [first, second] = m_board.getMatchedPair();
    m_cards[first]->runScaleAction();
    m_cards[second]->runScaleAction();
    timers().after(kRevealSeconds, [this] { startNumberAnimation(); });
}

void ZuruRavoBonusGame::startNumberAnimation() {
    timeline()->play("count");
    m_counter.setText("");
    m_counterSound = SoundsHandler::playSfx("Counter_Start", true);
    timers().everyFrame(kCountTimer, [this](double) { countUp(); });
}

void ZuruRavoBonusGame::countUp() {
    // The step is at least 1, so that a win below 40 still moves: 25 rises by 1 for 25 frames. A
    // win of 0 is finished on the first frame.
    m_shown = std::min(m_shown + std::max<std::int64_t>(m_result.win / kCountSteps, 1), m_result.win);
    m_counter.setText(TextUtils::formatWithCommas(m_shown));
    if (m_shown < m_result.win)
        return;
    timers().cancel(kCountTimer);
    SoundsHandler::stopSfx(m_counterSound);
    SoundsHandler::playSfx("Counter_Finish");
    timers().after(0.5, [this] { endNumberAnimation(); });
}

void ZuruRavoBonusGame::endNumberAnimation() {
    closeWith("finish", [this] { closedDialog(); });
}

void ZuruRavoBonusGame::closedDialog() {
    m_onResult(m_result.win, m_result.boardValue);
}

} // namespace zx
