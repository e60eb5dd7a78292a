/*
 * Declares a layer in which m_board decides the game while m_buttons and m_cards show it, all of
 * them addressed by the same card position.
 */
#pragma once

#include "core/common/Ui.h"
#include "core/popups/ModalLayer.h"
#include "engine/audio/Audio.h"
#include "slotengine/bonus/ZuruRavoBonusGameSimulator.h"

namespace zx {

class ZuruRavoCardNode;

// The card-pick bonus game on screen: it plays a ZuruRavoBoard, counts the win up, reports it and leaves.
class ZuruRavoBonusGame : public ModalLayer {
public:
    static constexpr std::string_view kLayout = "ZuruRavoBonusGame.csb";
    using ResultCallback = std::function<void(std::int64_t win, std::int64_t boardValue)>;

    ZuruRavoBonusGame(ResultCallback onResult, std::int64_t bet, const ZuruRavoTables& tables);
    ~ZuruRavoBonusGame() override;

private:
    void onExit() override;

    // Playing
    void placeCards();
    void updateRewardLabel();
    void touchCallback(int position);
    void onSelect(int position);
    void showPair();
    void onHigherLevel();
    void onSuccess();

    // Paying
    void startNumberAnimation();
    void countUp();
    void endNumberAnimation();
    void closedDialog();

    const ResultCallback m_onResult;
    const std::int64_t m_bet;
    ZuruRavoBoard m_board;
    std::array<engine::Widget*, ZuruRavoBoard::kCardCount> m_buttons{};
    // Each card is a child of the button at the same index. placeCards replaces them all on every
    // level, so a pointer must not be kept across a deal.
    std::array<ZuruRavoCardNode*, ZuruRavoBoard::kCardCount> m_cards{};
    ui::FittedLabel m_goal;
    ui::FittedLabel m_counter;

    // Filled in when a paying pair is found, and not meaningful before that.
    ZuruRavoBonusGameSimulator::Result m_result;
    // What the counter shows so far, from 0 up to the win.
    std::int64_t m_shown = 0;
    engine::SoundId m_counterSound = engine::kNoSound;
};

} // namespace zx
