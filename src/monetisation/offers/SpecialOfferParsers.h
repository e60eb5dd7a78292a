#pragma once

#include "engine/base/Value.h"
#include "monetisation/offers/SpecialOfferButtonModel.h"
#include "monetisation/offers/SpecialOfferDataModel.h"

// The readers of the module's three backend classes. A column that a row lacks keeps the model's default.
namespace zx {

namespace SpecialOfferModelParser {
// Leaves out a row of an unknown type, with an id that is taken, or with one that is unfit for a file name.
SpecialOffers parse(const engine::ValueList& rows);
} // namespace SpecialOfferModelParser

namespace SpecialOfferSettingsParser {
// Only the first row counts.
SpecialOfferSettingsModel parse(const engine::ValueList& rows);
} // namespace SpecialOfferSettingsParser

namespace SpecialOfferButtonModelParser {
// Later rows add their offers, and override the rest.
SpecialOfferButtonModel parse(const engine::ValueList& rows);
} // namespace SpecialOfferButtonModelParser

} // namespace zx
