#pragma once

#include "core/popups/ModalLayer.h"

namespace zx {

// Explains, after the offer wall, that its coins come later.
class WallOfferPopup final : public ModalLayer {
public:
    explicit WallOfferPopup(Callback onClosed);
};

} // namespace zx
