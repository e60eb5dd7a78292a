#include "core/common/ResolutionSelector.h"

#include "engine/files/FileSystem.h"
#include "engine/graph/Stage.h"

#include <array>

namespace zx {
namespace {

constexpr double kHDRCutoffWidth = 1280;
constexpr double kHDCutoffWidth = 640;

struct PictureSet {
    const char* folder;
    engine::Size drawnFor;
};

const PictureSet& pictureSet(Resolution resolution) {
    static constexpr std::array<PictureSet, 3> kSets{{{"HDR", {2048, 1152}}, {"HD", {1024, 576}}, {"SD", {512, 288}}}};
    return kSets.at(static_cast<std::size_t>(resolution));
}

} // namespace

void ResolutionSelector::setResolution() {
    const double width = engine::stage().frameSize().width;
    s_resolution = width > kHDRCutoffWidth ? Resolution::HDR : width > kHDCutoffWidth ? Resolution::HD : Resolution::SD;

    engine::stage().setDesignHeight(kDesignSize.height);
    engine::stage().setContentScale(pictureSet(s_resolution).drawnFor.height / kDesignSize.height);
    const std::string pictures = "gfx/" + getResultionString();
    engine::files().setSearchPaths({pictures, pictures + "/fonts", "gfx/CSB", "gfx", "sfx"});
}

std::string ResolutionSelector::getResultionString() {
    return pictureSet(s_resolution).folder;
}

bool ResolutionSelector::resolutionChangePatchNeeded() {
    // The cut-offs used to be the widths that the two smaller sets are drawn for.
    const double width = engine::stage().frameSize().width;
    return (width > pictureSet(Resolution::HD).drawnFor.width && width < kHDRCutoffWidth) ||
           (width > pictureSet(Resolution::SD).drawnFor.width && width < kHDCutoffWidth);
}

} // namespace zx
