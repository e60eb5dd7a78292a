#pragma once

#include "core/common/Ui.h"
#include "engine/graph/Layer.h"

namespace zx {

enum class HigherBetPopupState { Raised, Lowered };

// The bubble that shows, for a while after a change of bet, what one ruby is now worth.
class HigherBetPopup : public engine::Layer {
public:
    HigherBetPopup();

    // Showing it again starts its time again.
    void show();
    void hide();
    void setState(HigherBetPopupState state);
    void setRubiesCount(float value);

private:
    engine::Node* m_content;
    ui::FittedLabel m_rubyValue;
};

} // namespace zx
