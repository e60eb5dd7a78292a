#pragma once

#include "monetisation/offers/SpecialOfferDataModel.h"

#include <functional>

namespace zx {

class ISpecialOfferBadge;

// How a dialog ended, why there was none, or that an offer's time is up.
struct sOfferResponseData {
    enum class eResponseCode : std::uint8_t {
        Activated,
        NotEnoughGems,
        Finished,
        ClosedByPlayer,
        Disabled,
        AlreadyActive,
        UnknownOffer,
        VideoUnavailable,
        LimitReached,
        DialogAlreadyOpen,
    };

    SpecialOfferType type() const { return offer ? offer->type : SpecialOfferType::None; }

    // Null for UnknownOffer.
    const SpecialOfferDataModel* offer = nullptr;
    eResponseCode code = eResponseCode::UnknownOffer;
};

using OfferResponseCode = sOfferResponseData::eResponseCode;

// In the order in which they come. A badge that asks for no attention sends the first and the last.
enum class SpecialOfferBadgeEvent { Shown, AttentionStarted, AttentionEnded, Hidden };

// Hears of every offer, whoever showed it, while it is registered with SpecialOfferHandler.
class ISpecialOfferListener {
public:
    virtual ~ISpecialOfferListener() = default;

    virtual void onSpecialOfferResult(const sOfferResponseData& /*response*/) {}
    virtual void onSpecialOfferBadgeEvent(const ISpecialOfferBadge* /*badge*/, SpecialOfferBadgeEvent /*event*/) {}
};

// A listener to have as a member. It is registered for as long as it has a callback, which may remove itself.
class SpecialOfferResultListener final : public ISpecialOfferListener {
public:
    using Callback = std::function<void(const sOfferResponseData&)>;

    SpecialOfferResultListener() = default;
    SpecialOfferResultListener(const SpecialOfferResultListener&) = delete;
    SpecialOfferResultListener& operator=(const SpecialOfferResultListener&) = delete;
    ~SpecialOfferResultListener() override { removeSpecialOfferResultCallback(); }

    void addSpecialOfferResultCallback(Callback callback);
    void removeSpecialOfferResultCallback();

private:
    void onSpecialOfferResult(const sOfferResponseData& response) override;

    Callback m_callback;
};

} // namespace zx
