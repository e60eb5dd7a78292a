#pragma once

#include "core/common/Ui.h"

namespace zx {

class NumberAnimator;
struct JackpotWinNotificationData;

// A plate, centred on the node's position, on which a level's jackpot runs up to its maximum. Without a network it
// says so instead. It does not follow kJackpotDataReset: its owner makes a new one then.
class JackpotCounter : public engine::Node {
protected:
    JackpotCounter(int levelId, std::string_view layoutFile, std::string_view labelName, std::string_view tag);

private:
    void updateJackpotUI();
    void jackpotWon(const JackpotWinNotificationData& win);
    void addNumberAnimator();

    int m_levelId;
    engine::Node* m_layout;
    ui::FittedLabel m_scoreLabel;
    NumberAnimator* m_animator;
};

// The counter inside a level; grey while the bet cannot win the jackpot.
class JackpotIcon final : public JackpotCounter {
public:
    static JackpotIcon* create(int level, bool eligible) { return engine::create<JackpotIcon>(level, eligible); }
    JackpotIcon(int level, bool eligible);

    bool isEligible() const { return m_eligible; }
    double getBgWidth() const { return m_background->width(); }
    double getBgHeight() const { return m_background->height(); }

private:
    bool m_eligible;
    engine::Node* m_background;
};

// The counter above a level's button in the lobby.
class JackpotLevelCounter final : public JackpotCounter {
public:
    static JackpotLevelCounter* create(int level, int layoutNumber) {
        return engine::create<JackpotLevelCounter>(level, layoutNumber);
    }
    JackpotLevelCounter(int level, int layoutNumber);
};

// The tab below the icon that says whether the bet can win the jackpot.
class JackpotEligible final : public engine::Node {
public:
    static JackpotEligible* create(bool eligible) { return engine::create<JackpotEligible>(eligible); }
    explicit JackpotEligible(bool eligible);

    bool isEligible() const { return m_eligible; }
    engine::Size getBGContentSize() const { return m_background->size(); }

private:
    void onEnter() override;

    bool m_eligible;
    engine::Node* m_background;
};

} // namespace zx
