#pragma once

#include "engine/ui/Image.h"

namespace engine {

// A thumb that is dragged along a track, from 0 on the left to 100 on the right. Rotate it for an upright one.
class Slider : public Image {
public:
    Slider() { setTouchEnabled(true); }

    int percent() const { return m_percent; }
    // Kept within 0 to 100. Fires no callback.
    void setPercent(int percent);
    void setChangeCallback(std::function<void(int percent)> callback) { m_onChange = std::move(callback); }

    void setBarFrame(FrameRef frame) { m_barFrame = std::move(frame); }
    void setThumbFrame(FrameRef frame) { m_thumbFrame = std::move(frame); }

protected:
    Rect touchArea() const override;
    void onTouch(TouchPhase phase) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    FrameRef m_barFrame;
    FrameRef m_thumbFrame;
    std::function<void(int)> m_onChange;
    int m_percent = 0;
};

} // namespace engine
