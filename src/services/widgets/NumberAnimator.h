#pragma once

#include "engine/ui/Label.h"

namespace zx {

// Counts a label up to a number, ticking while it runs. A lower number is shown at the first step.
// It is a node only for its timers: add it to something that lives as long as the count is wanted.
class NumberAnimator : public engine::Node {
public:
    static NumberAnimator* create() { return engine::create<NumberAnimator>(); }

    // Starts from the number that the label shows, which is kept fitted to `fitSize`. The tag is for crash reports.
    void animateLabelToNumber(engine::Label* label, engine::Size fitSize, std::int64_t target, double duration,
                              bool sound, int margin, std::string_view tag);
    // Leaves the label as it is.
    void stop();

private:
    void playBeeSound();
    void animateLabelToNumberInternal(double seconds);
    void showCurrent();

    engine::WeakRef<engine::Label> m_label;
    engine::Size m_fitSize;
    int m_margin = 0;
    double m_target = 0;
    double m_current = 0;
    // What is left to count when the count began, and in how long
    double m_delta = 0;
    double m_duration = 0;
    engine::ActionRef m_tick;
};

} // namespace zx
