#pragma once

#include "engine/animation/Timeline.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace zx {

// The menu that slides out under the top bar's menu button. A touch outside it, or the back key, closes it.
class DropDownMenu : public engine::Node {
public:
    // Works the "nodeDropDownMenu" below `parent`, and becomes its child.
    static DropDownMenu* create(engine::Node* parent);
    explicit DropDownMenu(engine::Node* menu);

    void menuButtonPressed();

private:
    void setVisibleState(bool open);
    // Whether the menu has a use for a touch outside its items, or for the back key.
    bool dismiss();
    void soundImagePressed();

    engine::Ref<engine::Timeline> m_timeline;
    engine::CheckBox* m_soundBox;
    bool m_isOpen = false;
};

} // namespace zx
