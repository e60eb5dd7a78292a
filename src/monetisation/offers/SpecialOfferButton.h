#pragma once

#include "core/common/Ui.h"
#include "engine/animation/Timeline.h"

namespace zx {

// The countdown button that leads to an offer. It is anchored at its centre, and starts hidden.
class SpecialOfferButton : public engine::Node {
public:
    explicit SpecialOfferButton(std::function<void()> onPressed);

    // Plays it in or out, unless it is that way already.
    void setUp(bool up);
    void setTimeLeft(std::int64_t seconds);

private:
    void playShowAnimation();
    void playHideAnimation();

    engine::Ref<engine::Timeline> m_timeline;
    engine::Widget* m_button;
    ui::FittedLabel m_time;
    bool m_isUp = false;
};

} // namespace zx
