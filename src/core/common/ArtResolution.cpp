/*
 * Keeps one resolution class under one settings key. The running class is asked for once, at
 * construction, and both the comparison and record() use that copy.
 */
#include "core/common/ArtResolution.h"

#include "core/common/ResolutionSelector.h"
#include "engine/files/Settings.h"

namespace zx {

ArtResolution::ArtResolution(std::string key)
    : ArtResolution(std::move(key), ResolutionSelector::getResultionString()) {}

std::string ArtResolution::recorded() const {
    return engine::settings().getString(m_key);
}

void ArtResolution::record() const {
    engine::settings().setString(m_key, m_current);
}

} // namespace zx
