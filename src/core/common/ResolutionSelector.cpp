/*
 * Picks one of three picture sets by the frame's width and sets the stage and the search paths to
 * match. Choosing comes first, because the content scale and the folder name both follow from the
 * stored resolution.
 */
#include "core/common/ResolutionSelector.h"

#include "engine/files/FileSystem.h"
#include "engine/graph/Stage.h"

#include <array>

namespace zx {
namespace {

constexpr engine::Size m_largeResolutionSize{2048, 1152};
constexpr engine::Size m_mediumResolutionSize{1024, 576};
constexpr engine::Size m_smallResolutionSize{512, 288};
constexpr double m_HDRCutoffWidth = 1280;
constexpr double m_HDCutoffWidth = 640;

// The size gives the content scale: its height is divided by the design height.
struct PictureSet {
    const char* folder;
    engine::Size drawnFor;
};

const PictureSet& pictureSet(Resolution resolution) {
    // Indexed by the value of Resolution, so the order must match that enum.
    static constexpr std::array<PictureSet, 3> kSets{
        {{"HDR", m_largeResolutionSize}, {"HD", m_mediumResolutionSize}, {"SD", m_smallResolutionSize}}};
    return kSets.at(static_cast<std::size_t>(resolution));
}

} // namespace

void ResolutionSelector::setResolution() {
    const double width = engine::stage().frameSize().width;
    // The cut-offs are exclusive: 1280 still takes HD, 1281 takes HDR.
    m_resolution = width > m_HDRCutoffWidth  ? Resolution::HDR
                   : width > m_HDCutoffWidth ? Resolution::HD
                                             : Resolution::SD;

    engine::stage().setDesignHeight(m_designResolutionSize.height);
    engine::stage().setContentScale(pictureSet(m_resolution).drawnFor.height / m_designResolutionSize.height);
    const std::string pictures = "gfx/" + getResultionString();
    engine::files().setSearchPaths({pictures, pictures + "/fonts", "gfx/CSB", "gfx", "sfx"});
}

std::string ResolutionSelector::getResultionString() {
    return pictureSet(m_resolution).folder;
}

bool ResolutionSelector::resolutionChangePatchNeeded() {
    // The cut-offs used to be the widths that the two smaller sets are drawn for.
    const double width = engine::stage().frameSize().width;
    // A width of 1100 is above 1024 but below 1280, so it moved from HDR to HD; 600 likewise moved
    // from HD to SD.
    return (width > m_mediumResolutionSize.width && width < m_HDRCutoffWidth) ||
           (width > m_smallResolutionSize.width && width < m_HDCutoffWidth);
}

} // namespace zx
