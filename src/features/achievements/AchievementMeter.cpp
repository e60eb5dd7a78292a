/*
 * Draws the HUD meter by sliding a bar behind a clip shaped like its track. The constructor takes
 * both ends of the slide from the layout, and each update places the bar between them.
 */
#include "features/achievements/AchievementMeter.h"

#include "core/common/AppEvents.h"
#include "engine/graph/ClippingNode.h"

namespace zx {
namespace {

constexpr double kTrackAlphaThreshold = 0.7;

} // namespace

AchievementMeter::AchievementMeter()
    : m_meter(ui::addScreenLayout(this, "AchievementMeterLayer.csb")->require("topLeftCorner/AchievementMeter")),
      m_levelLabel(m_meter, "txtScore"),
      m_percentLabel(m_meter, "txtPercentageAchieve"),
      m_bar(m_meter->require("progressBar")),
      m_emptyX(m_meter->require("progressBarRef")->x()),
      m_fullX(m_bar->x()) {
    ui::onClick(m_meter, "touchPanel", [] { engine::dispatch(kAchievementMeterTouched); });

    // The track's own image is the stencil, so the bar shows only where that image is opaque
    // enough.
    auto* clip = engine::create<engine::ClippingNode>(m_meter->require("progressBarBG"));
    clip->setAlphaThreshold(kTrackAlphaThreshold);
    clip->addChild(m_bar);
    m_meter->require("progressBarPanel")->addChild(clip, 1);
}

void AchievementMeter::setAchievementMeterProgress(int percent, int level) {
    // At 0 percent the bar sits at m_emptyX, at 100 where the layout put it. With ends at -200 and
    // 0, 25 percent gives -150.
    m_bar->setX(std::lerp(m_emptyX, m_fullX, percent / 100.0));
    m_percentLabel.setText(std::to_string(percent) + "%");
    m_levelLabel.setText(std::to_string(level));
}

} // namespace zx
