#pragma once

#include "core/popups/IPopupCallback.h"
#include "engine/graph/Node.h"
#include "features/rate/RateData.h"

namespace zx {

class NormalPopup;

// Leads through the rate prompt's dialogs: a question and then the store page or a feedback mail, or else an offer of
// coins and then the store page. Whichever dialog or pause is current keeps it alive.
class RatePopup final : public IPopupCallback, public std::enable_shared_from_this<RatePopup> {
public:
    // Shows the first dialog.
    static std::shared_ptr<RatePopup> create(const RateData& data, engine::Node* parent, RateCallback callback);
    RatePopup(const RateData& data, engine::Node* parent, RateCallback callback);

    void onOkButtonPressed(engine::Node* popup) override;
    void onCancelButtonPressed(engine::Node* popup) override;
    void onCloseButtonPressed(engine::Node* popup) override;

private:
    enum class Step { Question, ThankYou, Feedback };

    void show(Step step, NormalPopup* dialog);
    void showRewardOffer();
    void rate();
    void sendFeedback();
    void showReward();
    void finishWithReward();
    void ratePopupClosed(RatePopupCloseType type = RatePopupCloseType::Closed, std::int64_t amount = 0);

    RateData m_data;
    engine::WeakRef<engine::Node> m_parent;
    RateCallback m_callback;
    Step m_step = Step::Question;
    // Not the parent's, so that the caller is answered even when the scene has changed.
    engine::Timers m_timers;
};

} // namespace zx
