/*
 * Connects the game with the platform's ad module. Commands leave over the bridge, and the answers
 * arrive in callbacks that the constructor registers. Regular status reports mark which networks
 * are ready, and each show takes the first ready one. Full-screen ads share one path: show stores
 * the callback and sends the command, then onAdClosed takes the callback back and runs it a little
 * later. Offer wall rewards go their own way, into the settings, until they are cleared.
 */
#include "monetisation/ads/AdsHandler.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "core/sound/SoundsHandler.h"
#include "engine/base/Log.h"
#include "engine/bridge/Bridge.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Settings.h"

#include <fmt/format.h>
#include <limits>

namespace zx {

using namespace engine;

namespace {

constexpr std::string_view kReceiver = "ndk-receiver-ads-module";
constexpr std::string_view kPendingRewardKey = "OFFERWALL_REWARD_USERDEFAULT_KEY";
constexpr double kPollSeconds = 5;
constexpr int kLoadingSeconds = 5;

void sendTo(const AdNetworkModels& network, std::string_view method) {
    bridge().send(kReceiver, method, {{"network", network.name}});
}

// Flushed at once, so that the coins are not lost if the game is killed soon after.
void storePendingReward(std::int64_t coins) {
    settings().setInt64(kPendingRewardKey, coins);
    settings().flush();
}

// A reward comes from an ad network's server. One that is below zero, or that the wallet could not hold beside what
// is already pending, is a fault of theirs: it is logged and never paid, so that it cannot take coins away.
void addPendingReward(const Value& reward) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    const std::int64_t pending = AdsHandler::getPendingOffersReward();
    const std::int64_t coins = reward.asInt64();
    // The real number is tested because one of 2^63 or more does not fit the integer. The sum is
    // tested by subtracting, since adding first could overflow: with room for 10 more coins, a
    // reward of 10 passes and 11 is refused. The pending amount is at least 0, so the subtraction
    // itself cannot overflow.
    if (const double real = reward.asDouble(); real < 0 || real >= 0x1p63 || coins > kMost - pending) {
        log::error("offer wall: refused a reward of {} coins", reward.asString());
        return;
    }
    storePendingReward(pending + coins);
}

} // namespace

AdsHandler::AdsHandler()
    : m_sessionEnd(listen(kAdsLimitSessionEnded, kDefaultPriority, [this] { onAdsLimitSessionEndedEvent(); })) {
    addReplies();
    // This only asks; the answer comes later as the reply "setAdsCacheStatus".
    m_timers.every("AdsHandler", kPollSeconds, [](double) { updateAdsCacheStatus(); });
}

AdsHandler* AdsHandler::getInstance() {
    return &immortal<AdsHandler>();
}

// The search paths come first, so that the configuration files can be found. The delegate must be
// set before an ad is shown, as the loading layer takes its parent from it and banners ask it
// about the player.
void AdsHandler::initializeAds(std::shared_ptr<IAdsEngineDelegate> delegate) {
    addSearchPath();
    getInstance()->getAdsConfigFromParse();
    getInstance()->m_delegate = std::move(delegate);
    CommonModuleUtils::setupJavaModule("com/zunovexa/moduleads/ModuleAds");
}

void AdsHandler::addSearchPath() {
    files().addSearchPath("ModuleAdsResources");
    files().addSearchPath("ModuleAdsResources/Configs");
}

void AdsHandler::getAdsConfigFromParse() {
    loadParseConfiguration("Ads", std::bind_front(&AdNetworks::configure, &m_interstitials.networks));
    loadParseConfiguration("Videos", std::bind_front(&AdNetworks::configure, &m_videos.networks));
    loadParseConfiguration("OfferWalls", std::bind_front(&AdNetworks::configure, &m_offerWalls.networks));
    loadParseConfiguration("Banners", std::bind_front(&AdNetworks::configure, &m_banners));
    loadParseConfiguration("AdLimit", std::bind_front(&AdsHandler::loadAdLimitConfiguration, this));
}

void AdsHandler::loadParseConfiguration(const std::string& className, const RemoteClass::Apply& apply) {
    // The class "Ads" has the local file ModuleAdsConfiguration-Ads.plist.
    auto remote = std::make_unique<RemoteClass>(className, "ModuleAdsConfiguration-" + className + ".plist");
    remote->loadThenFetch(RemoteClass::Fresh::AppliesAtOnce, apply);
    // Kept in a member, so that the object outlives this call while its fetch is under way.
    m_remoteClasses.push_back(std::move(remote));
}

// All four limits come from one table, and each is handed every row.
void AdsHandler::loadAdLimitConfiguration(const ValueList& rows) {
    for (AdsLimit* limit : {&m_bannerLimit, &m_offerWallLimit, &m_videoLimit, &m_placementLimit})
        limit->configure(rows);
}

void AdsHandler::addReplies() {
    const auto on = [](std::string_view reply, Bridge::Callback callback) {
        bridge().addCallback("AdsSelector", reply, std::move(callback));
    };
    // The callback keeps the reply's name as a view and the ads by reference. The name must
    // therefore be a literal, and the ads a member of this object.
    const auto onClose = [&](std::string_view reply, FullScreenAds& ads) {
        on(reply, [this, reply, &ads](const Value&) { onAdClosed(ads, reply); });
    };
    on("setAdsCacheStatus", [this](const Value& status) { setAdsCacheStatus(status); });
    // The reply's spelling is the key under which the bridge finds the callback, so it can change
    // only together with the sender's.
    onClose("interstatialAdClosedCallback", m_interstitials);
    onClose("videoAdClosedCallback", m_videos);
    onClose("offerWallClosedCallback", m_offerWalls);
    on("offerWallRewardReceivedCallback", [](const Value& reply) { addPendingReward(reply["reward"]); });
    on("stopSoundsBeforeAd", [](const Value&) { SoundsHandler::pauseAll(kVideoPauseLevel); });
    on("startSoundsAfterAd", [](const Value&) { SoundsHandler::resumeAll(kVideoPauseLevel); });
}

bool AdsHandler::showInterstitialAd(Callback onClosed) {
    return getInstance()->show(getInstance()->m_interstitials, std::move(onClosed));
}

bool AdsHandler::showVideoAd(Callback onClosed) {
    return getInstance()->show(getInstance()->m_videos, std::move(onClosed));
}

bool AdsHandler::showOfferWall(Callback onClosed) {
    return getInstance()->show(getInstance()->m_offerWalls, std::move(onClosed));
}

// With no network ready it returns before anything is touched: no spinner, and the callback is
// neither kept nor called.
bool AdsHandler::show(FullScreenAds& ads, Callback onClosed) {
    AdNetworkModels* network = ads.networks.firstCached();
    if (!network)
        return false;
    addLoadingLayerWithTimer(kLoadingSeconds);
    if (!ads.logName.empty())
        AnalyticsHandler::postCrashlyticsCustomLog(
            fmt::format("{} is shown from {} network", ads.logName, network->name));
    // Stored before the command is sent, so that the reply finds it.
    ads.onClosed = std::move(onClosed);
    sendTo(*network, ads.showMethod);
    // A shown video is used up, so its network is unmarked at once rather than at the next poll; a
    // further show then turns to another network until a report marks this one again. Only videos
    // are paused for here, and sendAdsFinishedCB resumes the same level.
    if (&ads == &m_videos) {
        network->cached = false;
        updateAdsCacheStatus();
        SoundsHandler::pauseAll(kVideoPauseLevel);
    }
    dispatch(kManagedBackgroundTaskStarted);
    return true;
}

// The callback is taken now, so that a repeated reply cannot end an ad which that callback goes on to show.
void AdsHandler::onAdClosed(FullScreenAds& ads, std::string_view reply) {
    removeLoadingLayer();
    AnalyticsHandler::postCrashlyticsCustomLog(fmt::format("AdsHandler::{}", reply));
    // A timer of 0 seconds lets the bridge's reply return first, and the screen's callback runs
    // after it.
    m_timers.after(0,
                   [this, &ads, onClosed = std::exchange(ads.onClosed, nullptr)] { sendAdsFinishedCB(ads, onClosed); });
}

void AdsHandler::sendAdsFinishedCB(const FullScreenAds& ads, const Callback& onClosed) const {
    // Resumed before the callback: if that shows another video, its new pause must not be undone
    // here.
    if (&ads == &m_videos)
        SoundsHandler::resumeAll(kVideoPauseLevel);
    invokeCopy(onClosed);
}

// The ad itself takes the game to the background. What never closes is let go of after the time, with no call back.
void AdsHandler::addLoadingLayerWithTimer(int seconds) {
    m_loadingWait.show(m_delegate->getPopupLayer(), {.timeoutSeconds = static_cast<double>(seconds)});
}

void AdsHandler::removeLoadingLayer() {
    m_loadingWait.end();
}

// An empty size means that no banner was asked for: none is ready, the player has paid, or the
// day's limit is reached. Otherwise the size is the one from the latest status report.
Size AdsHandler::showBannerAd() {
    const AdNetworkModels* network = getInstance()->m_banners.firstCached();
    if (!network || getInstance()->m_delegate->isPayingUser() || !isBannerAdsValidForDayToShow())
        return {};
    sendTo(*network, "showBannerAd");
    return network->bannerSize;
}

// Does not ask about paying or the day's limit, so a banner can still be taken down after either
// has changed. The result tells whether a hide command was sent.
bool AdsHandler::hideBannerAd() {
    const AdNetworkModels* network = getInstance()->m_banners.firstCached();
    if (network)
        sendTo(*network, "hideBannerAd");
    return network != nullptr;
}

bool AdsHandler::isPlacementAdsValidForDayLimit() {
    const AdsLimit& limit = getInstance()->m_placementLimit;
    // Both must hold: the count leaves room for another ad, and the wait since the last one is
    // over.
    return limit.allowsAnother() && limit.hasWaitPassed();
}

// A stored amount below 0 reads as 0, which addPendingReward relies on for its overflow test.
// Reading does not clear the amount: whoever pays it out must call clearPendingOffersReward, or it
// would be paid again.
std::int64_t AdsHandler::getPendingOffersReward() {
    return std::max<std::int64_t>(settings().getInt64(kPendingRewardKey), 0);
}

void AdsHandler::clearPendingOffersReward() {
    storePendingReward(0);
}

void AdsHandler::updateAdsCacheStatus() {
    bridge().send(kReceiver, "updateAdsCacheStatus");
}

// One report covers all kinds of ad; each list picks out its own entries by its kind.
void AdsHandler::setAdsCacheStatus(const Value& status) {
    for (AdNetworks* networks : {&m_interstitials.networks, &m_videos.networks, &m_offerWalls.networks, &m_banners})
        networks->applyStatus(status);
}

// The banner limit is configured with the others but takes no part in sessions here.
void AdsHandler::onAdsLimitSessionEndedEvent() {
    for (AdsLimit* limit : {&m_offerWallLimit, &m_videoLimit, &m_placementLimit})
        limit->startSession();
}

} // namespace zx
