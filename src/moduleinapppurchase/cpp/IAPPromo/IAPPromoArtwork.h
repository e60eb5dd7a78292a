#pragma once

#include "core/common/ArtResolution.h"
#include "engine/base/Object.h"
#include "moduleinapppurchase/cpp/IAPPromo/IAPPromoModel.h"

namespace engine {
struct HttpResponse;
}

namespace zx {

// A promotion's own layout and pictures, downloaded once for each version and resolution class. Until they are in, the
// shipped ones serve.
class IAPPromoArtwork : public engine::Watchable {
public:
    // The model outlives it.
    explicit IAPPromoArtwork(const IAPPromoModel& model);

    std::vector<std::string> getPromotionSearchPaths() const;

private:
    void checkAndDownloadPackage();
    void fileRequestCompleted(const engine::HttpResponse& response);
    std::string getPromoDirectoryPath() const;
    std::string versionKey() const { return "IAPPromoUpdateTimeString" + m_model.m_objectId; }
    ArtResolution resolution() const { return ArtResolution("IAPPromoResolution" + m_model.m_objectId); }

    const IAPPromoModel& m_model;
    bool m_assetsReady = false;
};

} // namespace zx
