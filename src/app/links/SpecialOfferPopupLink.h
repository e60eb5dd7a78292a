#pragma once

#include "core/queues/PopUpTask.h"
#include "monetisation/offers/ISpecialOfferListener.h"

namespace zx {

// An offer's dialog. It completes when that has ended, or has been refused.
class SpecialOfferPopupLink final : public PopupLink {
public:
    explicit SpecialOfferPopupLink(SpecialOfferType type) : m_type(type) {}

private:
    void showOn(engine::Node* popupLayer) override;

    SpecialOfferType m_type;
    SpecialOfferResultListener m_listener;
};

} // namespace zx
