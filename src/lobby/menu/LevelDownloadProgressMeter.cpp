/*
 * Shows download progress that is partly made up: the number of archives left gives the firm part,
 * and a timer adds one percent at a time up to the end of the current share. updateProgressMeter()
 * only sets the two numbers, and the timer's updateProgress() moves between them and redraws.
 */
#include "lobby/menu/LevelDownloadProgressMeter.h"

#include "engine/animation/Layout.h"
#include "engine/animation/Timeline.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "services/downloads/LevelBundleDownloader.h"

namespace zx {
namespace {

constexpr float kFull = 100;
constexpr float kPercentPerArchive = kFull / LevelBundleDownloader::kArchiveCount;
// A third of the bar takes about 33.3 * 0.3 = 10 seconds; after that the bar waits for the next
// archive.
constexpr double kSecondsPerPercent = 0.3;
// The timeline brings the meter in, and loops from there.
constexpr int kLastIntroFrame = 10;
constexpr int kLastLoopFrame = 230;

} // namespace

LevelDownloadProgressMeter::LevelDownloadProgressMeter(int designId) {
    const std::string file = fmt::format("LevelDownloadProgress_{}.csb", designId);
    initializeUI(file);
    playTimeline(file);
}

void LevelDownloadProgressMeter::initializeUI(const std::string& file) {
    if (engine::Node* layout = engine::loadLayout(file))
        addChild(layout);
    m_bar = require<engine::LoadingBar>("Progress_Bar/LoadingBar_1");
    m_percentText = require<engine::Label>("Progress_Bar/Progress_Percentage");
    // With all archives left the bar starts at 0 and may run to 33.3.
    updateProgressMeter(LevelBundleDownloader::kArchiveCount);
    showPercent();
    timers().every("progress", kSecondsPerPercent, [this](double) { updateProgress(); });
}

void LevelDownloadProgressMeter::playTimeline(const std::string& file) {
    engine::Timeline* timeline = engine::runTimeline(this, file);
    timeline->setLastFrameCallback([timeline] {
        timeline->setLastFrameCallback(nullptr);
        timeline->playFrames(kLastIntroFrame + 1, kLastLoopFrame, engine::Playback::Loop);
    });
    timeline->playFrames(0, kLastIntroFrame);
}

void LevelDownloadProgressMeter::updateProgressMeter(int requestsLeft) {
    // With one of three archives left, the bar stands at 66.7 and may run to 100. With none left
    // both numbers are 100, as the target is capped.
    m_currentPercent = static_cast<float>(LevelBundleDownloader::kArchiveCount - requestsLeft) * kPercentPerArchive;
    m_targetPercent = std::min(m_currentPercent + kPercentPerArchive, kFull);
}

void LevelDownloadProgressMeter::updateProgress() {
    m_currentPercent = std::min(m_currentPercent + 1, m_targetPercent);
    showPercent();
}

void LevelDownloadProgressMeter::showPercent() {
    m_bar->setPercent(m_currentPercent);
    // The fraction is cut off, so a bar waiting at 33.3 reads 33%.
    m_percentText->setText(fmt::format("{}%", static_cast<int>(m_currentPercent)));
}

} // namespace zx
