#pragma once

#include "core/common/Ui.h"
#include "engine/graph/Layer.h"

namespace zx {

// The achievement level and the active achievement's progress, on the HUD. A tap sends kAchievementMeterTouched.
class AchievementMeter final : public engine::Layer {
public:
    AchievementMeter();

    void setAchievementMeterProgress(int percent, int level);

private:
    engine::Node* m_meter;
    ui::FittedLabel m_levelLabel;
    ui::FittedLabel m_percentLabel;
    // It slides in from the left, behind a clip of its track's shape.
    engine::Node* m_bar;
    double m_emptyX;
    double m_fullX;
};

} // namespace zx
