#pragma once

#include "core/queues/Command.h"

// The post-spin steps that announce the start and the end of a game mode.
namespace zx {

class HudLayer;
class TemplatePopup;
struct LevelServices;

// A step that lasts as long as its popup.
class TemplatePopupCommand : public Command {
protected:
    explicit TemplatePopupCommand(const LevelServices& level) : m_level(level) {}

    // The popup must close with completion(). When it cannot be shown, the step completes at once.
    void show(TemplatePopup* popup);

    const LevelServices& m_level;
};

class BonusGamePopupCommand final : public TemplatePopupCommand {
public:
    explicit BonusGamePopupCommand(const LevelServices& level) : TemplatePopupCommand(level) {}

private:
    void virtualStart() override;
};

// Announces the free spins that have just started (`isDirect`), or those that are about to be picked for.
class FreeSpinPopupCommand final : public TemplatePopupCommand {
public:
    FreeSpinPopupCommand(const LevelServices& level, bool isDirect)
        : TemplatePopupCommand(level), m_isDirect(isDirect) {}

private:
    void virtualStart() override;
    std::string getCountText() const;

    bool m_isDirect;
};

// Shows what a mode has won: the bonus game that started in this step (`isBonusGame`), or the free spins that ended.
class GameModeEndedPopupCommand final : public TemplatePopupCommand {
public:
    GameModeEndedPopupCommand(const LevelServices& level, bool isBonusGame, HudLayer& hud)
        : TemplatePopupCommand(level), m_isBonusGame(isBonusGame), m_hud(hud) {}

private:
    void virtualStart() override;

    bool m_isBonusGame;
    HudLayer& m_hud;
};

} // namespace zx
