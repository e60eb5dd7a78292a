/*
 * Answers the game's ad requests with sheets and a banner strip. Each request arrives through a
 * handler set in the constructor; a sheet's choice then replies with the callback that closes the
 * ad, while the banner is only added to the stage's overlay or removed from it. The states
 * "noFill" and "noBanner" change what reportStatus() tells the game, but a show request is carried
 * out regardless.
 */
#include "engine/animation/Layout.h"
#include "engine/graph/Stage.h"
#include "host/StandIn.h"

namespace host {
namespace {

using namespace engine;

constexpr const char* kNotice = "Test ad: nothing is advertised";
constexpr double kFirstLoadSeconds = 0.25;
constexpr double kVideoSeconds = 3;
constexpr int kOfferReward = 250'000;
// In points.
constexpr Size kBannerSize{640, 100};

// The ad networks. Answers: watch or skip to a video; complete or close to the offer wall; close to an interstitial.
// State: "noFill" takes all ads away, and "noBanner" the banner; "repeat" sends every close twice; "delay" holds each
// close for that many seconds.
class AdsStandIn : public StandIn {
public:
    explicit AdsStandIn(Host& host)
        : StandIn(host, "ads", "ndk-receiver-ads-module", "com/zunovexa/moduleads/ModuleAds") {
        on("updateAdsCacheStatus", [this](const Value&) { reportStatus(); });
        on("showInterstitialAd", [this](const Value&) { showInterstitial(); });
        on("showVideoAd", [this](const Value&) { showVideo(); });
        on("showOfferWall", [this](const Value&) { showOfferWall(); });
        on("showBannerAd", [this](const Value&) { showBanner(); });
        on("hideBannerAd", [this](const Value&) { hideBanner(); });
    }

private:
    void onStart() override {
        timers().after(kFirstLoadSeconds, [this] { reportStatus(); });
    }

    void reportStatus() {
        const bool hasFill = !state("noFill").asBool();
        // The game is told the banner's size in pixels: a frame 900 high over 720 visible points
        // gives 1.25, so 640 x 100 becomes 800 x 125.
        const double pixelsPerPoint = stage().frameSize().height / stage().visibleSize().height;
        // A banner on show stays cached, or the game could not hide it.
        const ValueMap banner{{"cached", m_banner || (hasFill && !state("noBanner").asBool())},
                              {"width", kBannerSize.width * pixelsPerPoint},
                              {"height", kBannerSize.height * pixelsPerPoint}};
        reply("setAdsCacheStatus", {{"FyberInterstitial", hasFill},
                                    {"FyberVideo", hasFill},
                                    {"FyberOfferWall", hasFill},
                                    {"AdMobBanner", banner}});
    }

    // Makes the action for a choice that closes an ad. The state "repeat" is read when the choice
    // is made, not when the sheet is asked for. The callback is kept as a bare pointer, so it must
    // be a literal or live as long as the sheet.
    std::function<void()> closing(const char* callback) {
        return [this, callback] {
            reply(callback);
            if (state("repeat").asBool())
                reply(callback);
        };
    }

    void showInterstitial() {
        showSheet({.title = "Advertisement",
                   .notice = kNotice,
                   .detail = "A full-screen ad would show here.",
                   .picture = "kit-crown.png",
                   .choices = {{"Close", closing("interstatialAdClosedCallback"), "blue"}},
                   .backAnswer = "close"});
    }

    // Watch gets no button, since the sheet plays: it is taken when the 3 seconds are over, or
    // sooner by a queued answer. Both choices send the same closing callback.
    void showVideo() {
        const auto close = closing("videoAdClosedCallback");
        showSheet({.title = "Video",
                   .notice = kNotice,
                   .detail = "A rewarded video would play here.",
                   .picture = "kit-video.png",
                   .choices = {{"Watch", close}, {"Skip", close, "grey"}},
                   .backAnswer = "skip",
                   .playSeconds = kVideoSeconds});
    }

    void showOfferWall() {
        const auto close = closing("offerWallClosedCallback");
        const auto complete = [this, close] {
            // Queued ahead of the close and within the choice, so a "delay" holds both alike.
            reply("offerWallRewardReceivedCallback", {{"reward", kOfferReward}});
            close();
        };
        showSheet({.title = "Offer wall",
                   .notice = "Test offers: there is nothing to sign up for",
                   .detail = "Complete an offer to earn coins.",
                   .choices = {{"Complete", complete}, {"Close", close, "grey"}},
                   .backAnswer = "close"});
    }

    void showBanner() {
        // A repeated show keeps the strip that is already there.
        if (m_banner)
            return;
        note("banner shown");
        auto* strip = stage().overlay().add<Node>();
        strip->setName("standin_banner");
        strip->setSize(kBannerSize);
        strip->setX((stage().visibleSize().width - kBannerSize.width) / 2);
        if (Node* layout = loadLayout("Host/StandInBanner.csb"))
            strip->addChild(layout);
        m_banner = strip;
    }

    void hideBanner() {
        // Clears m_banner as it takes the strip, so a second hide finds nothing to do and
        // reportStatus() no longer counts the banner as shown.
        if (Node* strip = std::exchange(m_banner, nullptr)) {
            note("banner hidden");
            strip->removeFromParent();
        }
    }

    WeakRef<Node> m_banner;
};

const StandInRegistration<AdsStandIn> registration;

} // namespace
} // namespace host
