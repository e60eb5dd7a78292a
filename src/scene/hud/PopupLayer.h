#pragma once

#include "engine/graph/Layer.h"

namespace zx {

// The layer on which a level shows its popups. It announces each with kPopupShown and kPopupHidden.
class PopupLayer : public engine::Layer {
public:
    PopupLayer();

private:
    void onChildrenChanged() override;

    std::size_t m_popupCount = 0;
};

} // namespace zx
