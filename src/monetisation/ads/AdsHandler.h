#pragma once

#include "core/common/LoadingWait.h"
#include "core/config/RemoteClass.h"
#include "engine/base/Events.h"
#include "engine/base/Timers.h"
#include "monetisation/ads/AdNetworks.h"
#include "monetisation/ads/AdsLimit.h"

namespace zx {

// What the ads need to know of the game.
class IAdsEngineDelegate {
public:
    virtual ~IAdsEngineDelegate() = default;

    virtual bool isPayingUser() const = 0;
    // Null when the running scene has none.
    virtual engine::Node* getPopupLayer() const = 0;
};

// Chooses the network for each ad, keeps the limits, and tells the caller when the ad has closed.
// The platform's ads module does the showing. Before initializeAds there are simply no ads.
//     if (!AdsHandler::showVideoAd(engine::whileAlive(this, [this] { payReward(); })))
//         close();
class AdsHandler {
public:
    using Callback = std::function<void()>;

    AdsHandler();
    static AdsHandler* getInstance();
    static void initializeAds(std::shared_ptr<IAdsEngineDelegate> delegate);

    // Whether some network has such an ad ready.
    static bool isVideoAdFill() { return getInstance()->m_videos.networks._hasFilledNetwork(); }
    static bool isOfferWallFill() { return getInstance()->m_offerWalls.networks._hasFilledNetwork(); }
    static bool isBannerFill() { return getInstance()->m_banners._hasFilledNetwork(); }

    // Full-screen ads. With none ready: false, and no callback. Otherwise the callback comes once, on the step after
    // the ad has closed, watched to the end or not. These check no limit and count nothing.
    static bool showInterstitialAd(Callback onClosed);
    static bool showVideoAd(Callback onClosed);
    static bool showOfferWall(Callback onClosed);

    // The banner's size in pixels; (0, 0) when none is shown.
    static engine::Size showBannerAd();
    static bool hideBannerAd();

    // Limits, for those who offer an ad to check first and to record afterwards.
    static bool isRewardedVideoValidForDayLimit() { return getInstance()->m_videoLimit.allowsAnother(); }
    static bool isOfferWallValidForDayLimit() { return getInstance()->m_offerWallLimit.allowsAnother(); }
    static bool isPlacementAdsValidForDayLimit();
    static bool isBannerAdsValidForDayToShow() { return getInstance()->m_bannerLimit.hasWaitPassed(); }
    static void recordRewardedVideoForDayLimit() { getInstance()->m_videoLimit.record(); }
    static void recordOfferWallForDayLimit() { getInstance()->m_offerWallLimit.record(); }
    static void recordPlacementAdsForDayLimit() { getInstance()->m_placementLimit.record(); }

    // The coins that the offer wall has paid and the game has not yet credited.
    static std::int64_t getPendingOffersReward();
    static void clearPendingOffersReward();

private:
    struct FullScreenAds {
        AdNetworks networks;
        std::string_view showMethod;
        // In the crash reporter's log; empty for no line.
        std::string_view logName;
        Callback onClosed;
    };

    static void addSearchPath();
    void getAdsConfigFromParse();
    void loadParseConfiguration(const std::string& className, const RemoteClass::Apply& apply);
    void loadAdLimitConfiguration(const engine::ValueList& rows);
    void addReplies();

    // False when no network of the kind has an ad ready.
    bool show(FullScreenAds& ads, Callback onClosed);
    void onAdClosed(FullScreenAds& ads, std::string_view reply);
    void sendAdsFinishedCB(const FullScreenAds& ads, const Callback& onClosed) const;
    void addLoadingLayerWithTimer(int seconds);
    void removeLoadingLayer();

    static void updateAdsCacheStatus();
    void setAdsCacheStatus(const engine::Value& status);
    void onAdsLimitSessionEndedEvent();

    std::shared_ptr<IAdsEngineDelegate> m_delegate;
    std::vector<std::unique_ptr<RemoteClass>> m_remoteClasses;

    FullScreenAds m_interstitials{AdNetworks(AdKind::Interstitial), "showInterstitialAd", "InterstitialAd"};
    FullScreenAds m_videos{AdNetworks(AdKind::Video), "showVideoAd", "VideoAd"};
    FullScreenAds m_offerWalls{AdNetworks(AdKind::OfferWall), "showOfferWall"};
    AdNetworks m_banners{AdKind::Banner};

    AdsLimit m_bannerLimit{"Banner Ads"};
    AdsLimit m_offerWallLimit{"Offer Wall", "OFFERWALL_LOGGED_DATE_"};
    AdsLimit m_videoLimit{"Rewarded Video", "REWARDED_VIDEO_LOGGED_DATE_"};
    AdsLimit m_placementLimit{"Placement Ads", "PLACEMENT_ADS_LOGGED_DATE_"};

    LoadingWait m_loadingWait;
    engine::Timers m_timers;
    engine::Subscription m_sessionEnd;
};

} // namespace zx
