#pragma once

#include "core/common/Ui.h"
#include "engine/base/Timers.h"

#include <tuple>

namespace engine {
class LoadingBar;
class ParticleSystem;
} // namespace engine

namespace zx {

class GameSettingsManager;

// The bar that fills with experience, or "rubies", towards the next star. Sparks ride on its leading edge.
class RubyProgressBar {
public:
    explicit RubyProgressBar(engine::Node* topBar);

    void setPercent(double percent);
    void setSparkling(bool sparkling);

private:
    double getProgressWidth() const;

    engine::LoadingBar* m_bar;
    engine::ParticleSystem* m_sparks;
    double m_emptyEdgeX;
};

// Fills the experience bar smoothly, star after star, until it shows where the player is. It never runs backwards.
class ExperienceUpdater {
public:
    ExperienceUpdater(engine::Node* topBar, int level, float xp, const GameSettingsManager& settings);

    // One that is behind the present target is ignored.
    void update(int level, float xp);

private:
    struct Progress {
        int level = 0;
        float xp = 0;

        bool operator<(const Progress& other) const { return std::tie(level, xp) < std::tie(other.level, other.xp); }
    };

    bool needsProcessing() const { return m_shown < m_target; }
    void process(double seconds);
    float calculateProgressBarPercentage() const;
    void updateView();

    const GameSettingsManager& m_settings;
    ui::FittedLabel m_starsLabel;
    ui::FittedLabel m_percentageLabel;
    RubyProgressBar m_bar;
    Progress m_shown;
    Progress m_target;
    engine::Timers m_timers;
};

} // namespace zx
