/*
 * Keeps the registration and the stored callback in step: both are set together and dropped
 * together.
 */
#include "monetisation/offers/ISpecialOfferListener.h"

#include "monetisation/offers/SpecialOfferHandler.h"

namespace zx {

void SpecialOfferResultListener::addSpecialOfferResultCallback(Callback callback) {
    m_callback = std::move(callback);
    SpecialOfferHandler::registerListener(this);
}

void SpecialOfferResultListener::removeSpecialOfferResultCallback() {
    SpecialOfferHandler::unregisterListener(this);
    m_callback = nullptr;
}

void SpecialOfferResultListener::onSpecialOfferResult(const sOfferResponseData& response) {
    // Removing itself clears m_callback, so a copy is what runs.
    engine::invokeCopy(m_callback, response);
}

} // namespace zx
