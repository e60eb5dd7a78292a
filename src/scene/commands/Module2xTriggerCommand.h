#pragma once

#include "core/queues/Command.h"
#include "engine/base/Subscription.h"
#include "engine/base/Timers.h"

namespace zx {

// Between two automatic spins, leaves the player a moment to see the win and to press the double-win button.
// After a press it waits for the offer's result.
class Module2xTriggerCommand final : public Command {
public:
    // Opens the offer, and calls its argument when the result has been paid.
    using ShowOffer = std::function<void(std::function<void()> onPaid)>;

    Module2xTriggerCommand(ShowOffer show2xWin, double waitSeconds);

    // Whether a press of the button is this step's to answer.
    bool isListening() const { return m_isListening; }

private:
    void virtualStart() override;
    void virtualCancel() override { stopListening(); }

    void on2xButtonClick();
    void on2xButtonDelayFinish();
    void stopListening();

    ShowOffer m_show2xWin;
    double m_waitSeconds;
    bool m_isListening = false;
    engine::Subscription m_button;
    engine::Timers m_timers;
};

} // namespace zx
