/*
 * Fills the star bar gradually instead of jumping to the player's new experience. update() only
 * raises a target; a frame timer then moves the shown progress towards it, star by star, and
 * cancels itself on arrival. The label, the percentage and the bar are all drawn from the shown
 * progress, never from the target.
 */
#include "scene/hud/ExperienceUpdater.h"

#include "core/common/TextUtils.h"
#include "engine/graph/ParticleSystem.h"
#include "engine/ui/LoadingBar.h"
#include "slotengine/player/GameSettingsManager.h"

namespace zx {
namespace {

constexpr std::string_view kFillTimer = "processSelectorKey";
// The share of a star that fills in a second.
constexpr double kFillSpeed = 0.25;

} // namespace

RubyProgressBar::RubyProgressBar(engine::Node* topBar)
    : m_bar(topBar->require<engine::LoadingBar>("rubyProgressBar")),
      m_sparks(m_bar->require<engine::ParticleSystem>("nodeParticleEffects/progressBarIncreaseParticleEffect")),
      m_emptyEdgeX(m_sparks->x()) {
    m_sparks->stopEmitting();
    m_sparks->parent()->setClipsChildren(true);
}

void RubyProgressBar::setPercent(double percent) {
    m_bar->setPercent(percent);
    // The sparks ride on the edge of the fill: at 40 percent of a bar 300 wide they stand 120 past
    // their starting x, which was read before the bar was first set.
    m_sparks->setX(m_emptyEdgeX + getProgressWidth());
}

void RubyProgressBar::setSparkling(bool sparkling) {
    if (sparkling)
        m_sparks->restart();
    else
        m_sparks->stopEmitting();
}

double RubyProgressBar::getProgressWidth() const {
    return m_bar->percent() / 100 * m_bar->width();
}

ExperienceUpdater::ExperienceUpdater(engine::Node* topBar, int level, float xp, const GameSettingsManager& settings)
    : m_settings(settings),
      m_starsLabel(topBar, "txtStarsValue"),
      m_percentageLabel(topBar, "txtRubyProgressPercentage"),
      m_bar(topBar),
      m_shown{level, xp},
      m_target(m_shown) {
    updateView();
}

void ExperienceUpdater::update(int level, float xp) {
    // The target never moves back, so a late call with older progress changes nothing. If the
    // timer is already running, it simply heads for the new target.
    m_target = std::max(m_target, Progress{level, xp});
    if (m_timers.isScheduled(kFillTimer) || !needsProcessing())
        return;
    m_bar.setSparkling(true);
    m_timers.everyFrame(kFillTimer, [this](double seconds) { process(seconds); });
}

void ExperienceUpdater::process(double seconds) {
    const float limit = m_settings.getXpLimitForStar(m_shown.level);
    // Speed is relative to the star's limit, so each full star takes 4 seconds: with a limit of
    // 1000, a frame of 0.02 seconds adds 5.
    m_shown.xp += static_cast<float>(limit * kFillSpeed * seconds);
    m_shown = std::min(m_shown, m_target);
    // The next star starts from 0 and the excess is dropped: at level 4 with a limit of 1000 and a
    // target of level 5, 1003 becomes level 5 with 0. The target still sets where the filling
    // ends.
    if (m_shown.xp >= limit && m_shown.level < m_target.level)
        m_shown = {m_shown.level + 1, 0};
    updateView();
    if (!needsProcessing()) {
        m_bar.setSparkling(false);
        m_timers.cancel(kFillTimer);
    }
}

float ExperienceUpdater::calculateProgressBarPercentage() const {
    return std::min(m_shown.xp * 100 / m_settings.getXpLimitForStar(m_shown.level), 100.0F);
}

void ExperienceUpdater::updateView() {
    const float percent = calculateProgressBarPercentage();
    m_starsLabel.setText(TextUtils::formatWithCommas(m_shown.level));
    // The cast cuts off the fraction, so 99.9 reads as 99% and 100% appears only on a full bar.
    m_percentageLabel.setText(fmt::format("{}%", static_cast<int>(percent)));
    m_bar.setPercent(percent);
}

} // namespace zx
