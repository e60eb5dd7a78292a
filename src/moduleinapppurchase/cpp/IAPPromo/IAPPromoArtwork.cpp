/*
 * Chooses the folders from which a promotion's artwork is read and fetches the artwork when the
 * copy on disk does not fit. The check runs once, at construction; a finished download then
 * switches the search paths from the shipped folders to the promotion's own.
 */
#include "moduleinapppurchase/cpp/IAPPromo/IAPPromoArtwork.h"

#include "core/common/ResolutionSelector.h"
#include "core/common/Unpacker.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Settings.h"
#include "engine/net/HttpClient.h"

namespace zx {

using namespace engine;

IAPPromoArtwork::IAPPromoArtwork(const IAPPromoModel& model) : m_model(model) {
    // The name becomes a folder in the writable path, so one that is not a plain file name gets no
    // download and keeps the shipped artwork.
    if (isPlainFileName(model.m_name))
        checkAndDownloadPackage();
}

void IAPPromoArtwork::checkAndDownloadPackage() {
    m_assetsReady = settings().getString(versionKey()) == m_model.m_updatedAt && resolution().isCurrent() &&
                    files().directoryExists(getPromoDirectoryPath());
    if (!m_assetsReady && !m_model.m_assetsUrl.empty())
        http().send({.url = m_model.m_assetsUrl},
                    whileAlive(this, [this](const HttpResponse& response) { fileRequestCompleted(response); }));
}

void IAPPromoArtwork::fileRequestCompleted(const HttpResponse& response) {
    // Version and resolution are recorded only after a full unpacking. A failed attempt therefore
    // leaves the old record, and the next construction tries again.
    if (!isCompleteDownload(response) || !unpackArchive(response.body, getPromoDirectoryPath()))
        return;
    settings().setString(versionKey(), m_model.m_updatedAt);
    resolution().record();
    settings().flush();
    m_assetsReady = true;
}

std::string IAPPromoArtwork::getPromoDirectoryPath() const {
    return files().writablePath() + "IAPPromo/" + m_model.m_name + "/";
}

std::vector<std::string> IAPPromoArtwork::getPromotionSearchPaths() const {
    const std::string resolution = ResolutionSelector::getResultionString();
    if (m_assetsReady)
        return {getPromoDirectoryPath() + resolution + "/", getPromoDirectoryPath()};
    return {"ModuleInappPurchaseResources/IAPPromoCommon/",
            "ModuleInappPurchaseResources/" + resolution + "/IAPPromoUI/"};
}

} // namespace zx
