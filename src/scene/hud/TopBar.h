#pragma once

#include "engine/animation/Timeline.h"
#include "scene/hud/ExperienceUpdater.h"

namespace engine {
class Widget;
}

namespace zx {

class NumberAnimator;
class PlayerProgressManager;
struct IconFlyAnimationEvent;

enum class TopBarType { Lobby, Level };

// The strip along the top of the lobby and of every level. It follows the player's wallet, and is where every flight
// of coins and gems lands.
class TopBar : public engine::Node {
public:
    // Works the "nodeTopBar" of `parent`, and becomes a child of `parent`.
    static TopBar* create(engine::Node* parent, PlayerProgressManager& player, const GameSettingsManager& settings,
                          TopBarType type);
    TopBar(engine::Node* bar, PlayerProgressManager& player, const GameSettingsManager& settings, TopBarType type);

    // These two show the amount at once, and end any count.
    void updateCredits(std::int64_t credits) { m_credits.show(credits); }
    void updateGems(std::int64_t gems) { m_gems.show(gems); }
    // Counts up to the player's credits.
    void animateCredits(bool sound);
    void updateExperience(int starLevel, float xp) { m_experience.update(starLevel, xp); }

    engine::Vec2 getCoinGlobalPosition() const { return m_credits.icon->worldPosition(); }
    engine::Vec2 getGemGlobalPosition() const { return m_gems.icon->worldPosition(); }
    engine::Vec2 getRubyGlobalPosition() const { return m_rubyTarget->worldPosition(); }

    void enableButtons(bool enable);

private:
    // The credits or the gems.
    struct Counter {
        Counter(engine::Node* bar, std::string_view labelName, std::string_view iconName);

        void show(std::int64_t amount);
        void countTo(std::int64_t amount, bool sound, std::string_view tag) const;

        ui::FittedLabel label;
        engine::Node* icon;
        NumberAnimator* animator;
    };

    void wireButtons(TopBarType type);
    void checkAndUpdateDealButtonStatus();
    void btnBackPressed();
    void onShowIconFlyAnimation(IconFlyAnimationEvent event) const;

    engine::Node* m_bar;
    PlayerProgressManager& m_player;
    Counter m_credits;
    Counter m_gems;
    ExperienceUpdater m_experience;
    engine::Node* m_rubyTarget;
    engine::Ref<engine::Timeline> m_buyCoinsTimeline;
    std::vector<engine::Widget*> m_buttons;
};

// Narrows a screen's "topPanel" and "bottomPanel" to a screen narrower than they are. They are never enlarged, which
// would cover the reels; their backgrounds reach across the widest screen instead.
void fitPanelsToScreen(engine::Node* screenLayout);

} // namespace zx
