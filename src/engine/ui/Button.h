#pragma once

#include "engine/ui/Image.h"

namespace engine {

// While pressed it shrinks and darkens, children and all; that shows in no property of the node.
class Button : public Image {
public:
    Button() { setTouchEnabled(true); }

    // Either may be null, which keeps the normal picture.
    void setPressedFrame(FrameRef frame) { m_pressedFrame = std::move(frame); }
    void setDisabledFrame(FrameRef frame) { m_disabledFrame = std::move(frame); }
    void setPressedScale(double scale) { m_pressedScale = scale; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawSubtree(Renderer& renderer, const DrawState& state) override;

private:
    FrameRef m_pressedFrame;
    FrameRef m_disabledFrame;
    double m_pressedScale = 0.94;
};

// A button that a click switches on and off.
class CheckBox : public Button {
public:
    bool isSelected() const { return m_selected; }
    // Fires no callback.
    void setSelected(bool selected) { m_selected = selected; }
    void setSelectedFrame(FrameRef frame) { m_selectedFrame = std::move(frame); }
    void setToggleCallback(std::function<void(bool selected)> callback) { m_onToggle = std::move(callback); }

protected:
    void onTouch(TouchPhase phase) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    FrameRef m_selectedFrame;
    std::function<void(bool)> m_onToggle;
    bool m_selected = false;
};

} // namespace engine
