#include "app/links/SpecialOfferPopupLink.h"

#include "monetisation/offers/SpecialOfferHandler.h"

namespace zx {

// It listens only from its own turn on, so that it cannot take another dialog's result for its own.
void SpecialOfferPopupLink::showOn(engine::Node* popupLayer) {
    m_listener.addSpecialOfferResultCallback([this](const sOfferResponseData& response) {
        if (response.type() == m_type && response.code != OfferResponseCode::Finished)
            complete();
    });
    if (!SpecialOfferHandler::showOfferDialog(popupLayer, m_type, true))
        complete();
}

} // namespace zx
