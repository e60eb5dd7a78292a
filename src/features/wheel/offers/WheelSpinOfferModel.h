#pragma once

#include "engine/base/Value.h"

namespace zx {

// An offer that hangs on the timed wheel, as the backend describes it.
struct WheelSpinOfferModel {
    enum class OfferType : std::int8_t { None, Respin, SpeedUp };
    // How the player pays for it.
    enum class ActivationMethod { None, VideoAd, SecondaryCurrency, IAP };

    explicit WheelSpinOfferModel(OfferType offerType) : type(offerType) {}
    virtual ~WheelSpinOfferModel() = default;

    // The first parameters given for a method stay.
    virtual void parseActivationMethodParams(ActivationMethod method, const engine::Value& parameters) = 0;
    // What it gives when paid for so, as a store is told: {"offer": "respin", "spins": 1}.
    virtual engine::ValueMap describeTerms(ActivationMethod method) const = 0;

    const OfferType type;
    std::string name;
    bool isEnabled = false;
    // Plain counts: 0 or less allows none.
    int limitPerSession = 0;
    int limitPerDay = 0;
    ActivationMethod activationMethod = ActivationMethod::None;
    int gemsPrice = 0;
    std::string iapObjectId;
};

// An offer whose terms depend on how it is paid for.
template <class Terms>
class WheelSpinOfferWith final : public WheelSpinOfferModel {
public:
    static constexpr OfferType kType = Terms::kType;

    WheelSpinOfferWith() : WheelSpinOfferModel(kType) {}

    void parseActivationMethodParams(ActivationMethod method, const engine::Value& parameters) override {
        m_terms.try_emplace(method, Terms::read(parameters));
    }
    engine::ValueMap describeTerms(ActivationMethod method) const override { return termsFor(method).describe(); }

    // The popup may fall back on a method that has no terms: then those of the configured one hold, or else any.
    Terms termsFor(ActivationMethod method) const {
        for (const ActivationMethod choice : {method, activationMethod}) {
            if (m_terms.contains(choice))
                return m_terms.at(choice);
        }
        return m_terms.empty() ? Terms{} : m_terms.begin()->second;
    }

private:
    std::map<ActivationMethod, Terms> m_terms;
};

struct RespinTerms {
    static constexpr auto kType = WheelSpinOfferModel::OfferType::Respin;
    static RespinTerms read(const engine::Value& terms) { return {terms["SpinsInRow"].asInt()}; }
    engine::ValueMap describe() const { return {{"offer", "respin"}, {"spins", spinsInRow}}; }

    // How often the offer may be taken in a row.
    int spinsInRow = 0;
};

struct SpeedUpTerms {
    static constexpr auto kType = WheelSpinOfferModel::OfferType::SpeedUp;
    static SpeedUpTerms read(const engine::Value& terms) { return {terms["Timer"].asInt(), terms["Duration"].asInt()}; }
    engine::ValueMap describe() const {
        return {{"offer", "speedup"}, {"everyMinutes", timerMinutes}, {"forMinutes", durationMinutes}};
    }

    // The wheel's period while the speed-up lasts, and how long that is.
    int timerMinutes = 0;
    int durationMinutes = 0;
};

using WheelSpinRespinOffer = WheelSpinOfferWith<RespinTerms>;
using WheelSpinSpeedUpOffer = WheelSpinOfferWith<SpeedUpTerms>;

} // namespace zx
