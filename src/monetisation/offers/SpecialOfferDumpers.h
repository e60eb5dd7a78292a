#pragma once

#include "monetisation/offers/SpecialOfferButtonModel.h"
#include "monetisation/offers/SpecialOfferDataModel.h"

// The state files, one for each offer and one for the button, that carry timers and daily counts across restarts.
// Their days begin at the time of the install, and a count starts afresh only when its file is read on a later day.
// A restore leaves the model alone when there is no file, or when that is not JSON; only the latter gives false.
namespace zx {

namespace SpecialOfferModelDumper {
bool dump(const SpecialOfferDataModel& offer);
bool restoreFromDump(SpecialOfferDataModel& offer);
} // namespace SpecialOfferModelDumper

namespace SpecialOfferButtonModelDumper {
bool dump(const SpecialOfferButtonModel& model);
bool restoreFromDump(SpecialOfferButtonModel& model);
} // namespace SpecialOfferButtonModelDumper

} // namespace zx
