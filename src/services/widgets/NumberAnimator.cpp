/*
 * Drives a label's number towards a target a little each frame, with an optional repeating sound.
 * Starting a count records the label, its fit and the target, then registers a frame timer whose
 * steps move the current value and redraw the label. Both the timer and the sound end through
 * stop(), which the last step calls for itself.
 */
#include "services/widgets/NumberAnimator.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/TextUtils.h"
#include "core/sound/SoundsHandler.h"
#include "engine/actions/Actions.h"

namespace zx {

using namespace engine;

namespace {

constexpr std::string_view kCountTimer = "count";
constexpr double kTickInterval = 0.06;

} // namespace

void NumberAnimator::animateLabelToNumber(Label* label, Size fitSize, std::int64_t target, double duration, bool sound,
                                          int margin, std::string_view tag) {
    m_label = label;
    m_fitSize = fitSize;
    m_margin = margin;
    m_target = static_cast<double>(target);
    m_current = CommonModuleUtils::getNumberFromFormattedString(label->text());
    AnalyticsHandler::postCrashlyticsCustomLog(
        fmt::format("NumberAnimator {} duration:{:.2f},sound:{:d},targetVal:{},currentVal:{:.0f}", tag, duration, sound,
                    target, m_current));

    // Nothing to count, but stop() is still needed to end a count begun earlier.
    if (m_current == m_target)
        return stop();
    if (duration <= 0) {
        m_current = m_target;
        showCurrent();
        return stop();
    }
    m_delta = m_target - m_current;
    m_duration = duration;
    // A new count takes over a tick that is still running; a second endless action would replace
    // its handle in m_tick, and stop() could no longer reach the first.
    if (!sound)
        stopAction(m_tick);
    else if (!m_tick || !m_tick->isRunning())
        playBeeSound();
    timers().everyFrame(kCountTimer, [this](double seconds) { animateLabelToNumberInternal(seconds); });
}

void NumberAnimator::stop() {
    timers().cancel(kCountTimer);
    stopAction(m_tick);
}

void NumberAnimator::playBeeSound() {
    m_tick = runAction(
        act::forever(act::sequence({act::call([] { SoundsHandler::playSfx("fx-bee"); }), act::delay(kTickInterval)})));
}

// A count ends on the step that passes its target, which it then shows. One to a lower number passes it at once.
void NumberAnimator::animateLabelToNumberInternal(double seconds) {
    // The share of the whole way that this frame covers: 100 to count in 2 seconds gives 100 / (2
    // / 0.05) = 2.5 for a frame of 0.05 seconds.
    m_current += m_delta / (m_duration / seconds);
    if (m_current > m_target || !m_label) {
        stop();
        m_current = m_target;
    }
    showCurrent();
}

void NumberAnimator::showCurrent() {
    if (!m_label)
        return;
    m_label->setText(TextUtils::formatWithCommas(std::abs(m_current), 0));
    CommonModuleUtils::autofitString(m_label, m_fitSize, m_margin);
}

} // namespace zx
