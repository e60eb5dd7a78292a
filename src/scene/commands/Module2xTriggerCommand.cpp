/*
 * Waits for the double-win button or a timer, whichever comes first. Both paths call
 * stopListening() before going on, so the other can no longer fire. A press passes completion() to
 * the offer, while the timeout completes directly.
 */
#include "scene/commands/Module2xTriggerCommand.h"

#include "core/common/AppEvents.h"

namespace zx {
namespace {

constexpr std::string_view kWaitTimer = "wait";

} // namespace

Module2xTriggerCommand::Module2xTriggerCommand(ShowOffer show2xWin, double waitSeconds)
    : m_show2xWin(std::move(show2xWin)), m_waitSeconds(waitSeconds) {
    // The wait can be skipped until a press of the button turns this off.
    setCancellable(true);
}

void Module2xTriggerCommand::virtualStart() {
    m_isListening = true;
    m_button = engine::listen(kDoubleWinButtonPressed, kDefaultPriority, [this] { on2xButtonClick(); });
    m_timers.once(kWaitTimer, m_waitSeconds, [this] { on2xButtonDelayFinish(); });
}

void Module2xTriggerCommand::on2xButtonClick() {
    stopListening();
    // A skip must not start the next spin under the offer.
    setCancellable(false);
    engine::invokeCopy(m_show2xWin, completion());
}

void Module2xTriggerCommand::on2xButtonDelayFinish() {
    stopListening();
    complete();
}

void Module2xTriggerCommand::stopListening() {
    m_isListening = false;
    m_button = {};
    m_timers.cancel(kWaitTimer);
}

} // namespace zx
