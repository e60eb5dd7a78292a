#pragma once

#include "core/common/ViewManager.h"

namespace engine {
class Label;
}

namespace zx {

// Shows a picture over a progress bar: the logo at launch, a level's button while that level opens.
class LoadingScene : public AppScene {
public:
    // The picture, which may be null, stands on the stage above the bar: anchor it at its bottom centre.
    explicit LoadingScene(engine::Node* picture);
    static LoadingScene* create(engine::Node* picture) { return engine::create<LoadingScene>(picture); }

    // In percent.
    float progress() const { return m_progress; }
    void setProgress(float percent);
    // Stops at 100.
    void increaseProgressBy(float percent);

private:
    engine::Node* m_bar = nullptr;
    engine::Label* m_text = nullptr;
    // The bar slides in from the left, behind a mask in the shape of its track.
    double m_emptyX = 0;
    double m_fullX = 0;
    float m_progress = 0;
};

} // namespace zx
