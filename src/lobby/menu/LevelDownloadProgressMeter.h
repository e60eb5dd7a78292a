#pragma once

#include "engine/graph/Node.h"

namespace engine {
class Label;
class LoadingBar;
} // namespace engine

namespace zx {

// The bar on a level's button while its bundle downloads. Each archive is a third of it: the bar creeps through the
// third in hand, and jumps to the next when an archive has come.
class LevelDownloadProgressMeter final : public engine::Node {
public:
    explicit LevelDownloadProgressMeter(int designId);

    // Moves where the bar stands and how far it may run; the bar and its text follow at the next step.
    void updateProgressMeter(int requestsLeft);

private:
    void initializeUI(const std::string& file);
    void playTimeline(const std::string& file);
    void updateProgress();
    void showPercent();

    engine::LoadingBar* m_bar = nullptr;
    engine::Label* m_percentText = nullptr;
    float m_currentPercent = 0;
    float m_targetPercent = 0;
};

} // namespace zx
