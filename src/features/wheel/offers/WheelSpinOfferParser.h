#pragma once

#include "features/wheel/offers/WheelSpinOfferModel.h"

#include <memory>

namespace zx::WheelSpinOfferParser {

// Reads a row of "SpecialOfferWheelSpin". Null for an unknown kind of offer; one without any terms is disabled.
std::unique_ptr<WheelSpinOfferModel> parse(const engine::Value& row);

} // namespace zx::WheelSpinOfferParser
