/*
 * Fills one strip with either a MoreGames banner or an ad, and shifts the movers by the height
 * measured for it. init must come first: until it has enabled the banners, showing and hiding
 * return at once. Showing tries the MoreGames banner, whose timeout callback then brings the ad.
 */
#include "monetisation/banner/BannerAdManager.h"

#include "core/common/CommonModuleUtils.h"
#include "engine/graph/Node.h"
#include "monetisation/ads/AdsHandler.h"
#include "services/moregames/MoreGamesBanner.h"
#include "services/moregames/MoreGamesHandler.h"

namespace zx {

void BannerAdManager::init(double heightScale) {
    if (!CommonModuleUtils::isConnectedToNetwork() || !AdsHandler::isBannerFill() ||
        MoreGamesHandler::getMoreGamesData().empty())
        return;
    // Showing the ad is the only way to learn its size, and whether this player gets banners.
    m_bannerSize = AdsHandler::showBannerAd();
    // At a scale of 0.5, 100 pixels become 50. A height of 0 stays 0 and leaves the banners off.
    m_bannerSize.height *= heightScale;
    AdsHandler::hideBannerAd();
    m_isEnabled = m_bannerSize.height > 0;
}

void BannerAdManager::showBannerAd() {
    if (!m_isEnabled)
        return;
    removeBanner();
    if (!showCustomBanner())
        showAdMobBanner();
}

void BannerAdManager::hideBannerAd() {
    if (!m_isEnabled)
        return;
    // Read before removeBanner clears both. With nothing on show, hiding puts up no banner.
    const bool hasRoom = m_isAdShown || m_customBanner;
    removeBanner();
    m_customBanner = hasRoom ? MoreGamesBanner::create(m_bannerSize) : nullptr;
    if (m_customBanner)
        m_customBanner->show(&m_parent);
}

bool BannerAdManager::showCustomBanner() {
    m_customBanner = MoreGamesBanner::create(m_bannerSize);
    if (!m_customBanner)
        return false;
    m_customBanner->showWithTimeout(&m_parent, engine::whileAlive(this, [this] { showAdMobBanner(); }));
    adjustUI();
    return true;
}

void BannerAdManager::showAdMobBanner() {
    m_isAdShown = AdsHandler::showBannerAd().height > 0;
    // Without an ad nothing fills the strip, so the movers go back.
    if (m_isAdShown)
        adjustUI();
    else
        discardUIAdjustments();
}

void BannerAdManager::removeBanner() {
    if (std::exchange(m_isAdShown, false))
        AdsHandler::hideBannerAd();
    if (MoreGamesBanner* banner = std::exchange(m_customBanner, nullptr))
        banner->hide();
}

void BannerAdManager::adjustUI() {
    // The MoreGames banner and the ad after it both come through here, so the earlier shift is
    // undone before the next.
    discardUIAdjustments();
    const engine::Vec2 offset{0, m_bannerSize.height};
    for (IBannerViewAdjustable* mover : m_movers)
        mover->adjustForBannerView(offset);
}

void BannerAdManager::discardUIAdjustments() {
    for (IBannerViewAdjustable* mover : m_movers)
        mover->discardBannerViewAdjustment();
}

} // namespace zx
