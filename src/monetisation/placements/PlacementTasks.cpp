/*
 * Holds the tasks that a chain can start and the table that maps a kind's name to its task. A task
 * first checks whether it has something to show; if not, it passes, and otherwise it opens a popup
 * whose closing callback reports back. These callbacks mostly capture copies of what they need, so
 * that they work after the task is gone; the special offer task instead listens through a member.
 * Rewards are handed out before the report, since the report may start the next popup or end the
 * chain.
 */
#include "monetisation/placements/PlacementTasks.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"
#include "core/social/FacebookHandler.h"
#include "engine/graph/Node.h"
#include "features/dailybonus/ConsecutiveXDayBonusHandler.h"
#include "features/freespins/FreeSpinsHandler.h"
#include "features/rate/RateModule.h"
#include "features/rate/RateUtils.h"
#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"
#include "monetisation/ads/AdWait.h"
#include "monetisation/ads/AdsHandler.h"
#include "monetisation/offers/SpecialOfferHandler.h"
#include "services/catalogue/LevelConfigHandler.h"

namespace zx {

using namespace engine;

namespace {

using Done = PlacementCommonHandler::Done;

// Lets the chain go on to the next kind without counting against its limit.
void pass(const Done& done) {
    done(false, false);
}

// Holds its own copy of `done`, because the popup may close long after the caller's reference has
// ended.
std::function<void()> shownOnClose(const Done& done) {
    return [done] { done(false, true); };
}

// An ad that never closes still lets the chain go on, after the wait's time.
class PlacementAdsHandler final : public PlacementCommonHandler {
    void handlePlacementTask(const std::string& location, const std::string& type, const Done& done,
                             Node* parent) override {
        const AdKind kind = type == "VideoAd" ? AdKind::Video : AdKind::Interstitial;
        // The day limit is asked first, so no ad is started once it is reached. A show that
        // returns false has started none, and the kind passes. Closing and timing out both count
        // as shown.
        if (!AdsHandler::isPlacementAdsValidForDayLimit() ||
            !m_ad.show(kind, parent, shownOnClose(done), shownOnClose(done), /*isAsked=*/false))
            return pass(done);
        // An ad on exit has to respect the day limit but does not use it up.
        if (location != kExitLocation)
            AdsHandler::recordPlacementAdsForDayLimit();
    }

    AdWait m_ad;
};

class PlacementFBLoginHandler final : public PlacementCommonHandler {
    void handlePlacementTask(const std::string&, const std::string&, const Done& done, Node* parent) override {
        // Passes while the login status is still unknown too, as the player may turn out to be
        // logged in already.
        if (!FacebookHandler::isLoginStatusCheckDone() || FacebookHandler::isLoggedIn())
            return pass(done);
        FacebookHandler::showFacebookLoginUI(parent, true, shownOnClose(done));
    }
};

// Shows the shop's promotion that is named after the kind.
class PlacementIAPPromoHandler final : public PlacementCommonHandler {
    void handlePlacementTask(const std::string&, const std::string& type, const Done& done, Node* parent) override {
        if (!PurchaseShopHandler::canShowPlacementPromotion(type))
            return pass(done);
        const auto onClosed = [done](Currency currency, std::int64_t amount) {
            // Closing without a reward gives an amount of 0, which pays nothing but still counts
            // as shown. A currency other than coins is paid out as gems.
            if (amount > 0)
                dispatch(currency == Currency::Coins ? kRewardCredits : kRewardGems, amount);
            done(false, true);
        };
        PurchaseShopHandler::showPlacementPromotion(parent, onClosed, type);
    }
};

// A task whose popup pays through the game.
class PlacementPayingHandler : public PlacementCommonHandler {
public:
    explicit PlacementPayingHandler(PlacementDelegate game) : m_game(std::move(game)) {}

protected:
    // Shared, so that a popup's callback can hold a copy and still pay after this task has been
    // dropped.
    PlacementDelegate m_game;
};

class PlacementRateHandler final : public PlacementPayingHandler {
public:
    using PlacementPayingHandler::PlacementPayingHandler;

private:
    void handlePlacementTask(const std::string&, const std::string&, const Done& done, Node* parent) override {
        // A rate popup that is already scheduled makes this kind pass, so the chain does not open
        // another.
        if (RateUtils::getIsRatePopupScheduled())
            return pass(done);
        // Captures the game and not the task. The amount is credited before `done` moves the chain
        // on, and an amount of 0 still counts as shown.
        RateModule::showRatePopup(parent, [done, game = m_game](RatePopupCloseType, std::int64_t amount) {
            if (amount > 0)
                game->addCredits(amount, true, true);
            done(false, true);
        });
    }
};

class PlacementLevelUnlockUIHandler final : public PlacementCommonHandler {
    void handlePlacementTask(const std::string&, const std::string&, const Done& done, Node* parent) override {
        if (!LevelConfigHandler::shouldShowLevelUnlockUI())
            return pass(done);
        LevelConfigHandler::showLevelUnlockUI(parent, shownOnClose(done));
    }
};

// The kind's name is the offer's type.
class PlacementSpecialOfferHandler final : public PlacementCommonHandler {
    void handlePlacementTask(const std::string&, const std::string& name, const Done& done, Node* parent) override {
        const SpecialOfferType type = getSpecialOfferTypeFromString(name);
        // Any answer but the end of a running offer takes this kind's turn, a refusal too.
        m_result.addSpecialOfferResultCallback([this, type, done](const sOfferResponseData& response) {
            if (response.type() == type && response.code != OfferResponseCode::Finished)
                report(done, true);
        });
        // An offer that does not exist never answers.
        if (!SpecialOfferHandler::showOfferDialog(parent, type, true) && !m_hasReported)
            report(done, false);
    }

    // By value: removing the result callback destroys the copy of `done` that it holds, which may be the one passed in.
    void report(Done done, bool shown) { // NOLINT(performance-unnecessary-value-param)
        m_hasReported = true;
        // Removed before `done` runs, so that answers to offers started later in the chain no
        // longer reach this task.
        m_result.removeSpecialOfferResultCallback();
        done(false, shown);
    }

    SpecialOfferResultListener m_result;
    bool m_hasReported = false;
};

class PlacementFreeSpinsHandler final : public PlacementCommonHandler {
    void handlePlacementTask(const std::string&, const std::string&, const Done& done, Node* parent) override {
        if (!FreeSpinsHandler::shouldShowFreeSpinsPopup())
            return pass(done);
        // An accepted gift opens its level.
        const auto onAnswer = [done](bool accepted) { done(accepted, true); };
        // The answer goes into `stop`: accepting ends the chain, while declining lets it go on.
        // Both count as shown.
        FreeSpinsHandler::showFreeSpinsPopup(parent, onAnswer, false);
    }
};

class PlacementDailyBonusHandler final : public PlacementPayingHandler {
public:
    using PlacementPayingHandler::PlacementPayingHandler;

private:
    void handlePlacementTask(const std::string&, const std::string&, const Done& done, Node* parent) override {
        // Only a day of coins counts as shown. A day of gems is paid all the same: the bonus leaves that to us.
        const auto onCollected = [done, game = m_game](std::int64_t amount, ConsecutiveDayReward kind, bool) {
            // There is no check before the popup is asked for; an amount of 0 or less is how the
            // bonus says that nothing was paid, and the kind passes.
            if (amount <= 0)
                return pass(done);
            if (kind != ConsecutiveDayReward::Coins) {
                // Gems go out as an event because the game's interface can only add credits.
                dispatch(kRewardGems, amount);
                return pass(done);
            }
            game->addCredits(amount, true, true);
            done(false, true);
        };
        ConsecutiveXDayBonusHandler::showConsecutiveDayBonus(parent, onCollected);
    }
};

// Shows one popup per unlocked level but reports once, after the last. For levels 4 and 7 it shows
// 4, shows 7 when that closes, then finds the list empty, clears the stored levels and counts a
// single popup.
class PlacementLevelCongratHandler final : public PlacementCommonHandler {
    void handlePlacementTask(const std::string&, const std::string&, const Done& done, Node* parent) override {
        const std::vector<int> levels = LevelConfigHandler::getUnlockedLevels();
        if (levels.empty())
            return pass(done);
        congratulate(levels, parent, done);
    }

    // Static and passing everything on by copy, so the sequence goes on without the task. The
    // parent is held weakly, so a waiting callback does not keep it alive.
    static void congratulate(std::vector<int> levels, const WeakRef<Node>& parent, const Done& done) {
        if (levels.empty()) {
            // Cleared only at the end of the sequence. If it breaks off between two popups, this
            // code has not cleared the stored levels.
            LevelConfigHandler::clearUnlockedLevels();
            return done(false, true);
        }
        const int level = levels.front();
        levels.erase(levels.begin());
        const auto next = [levels, parent, done] { congratulate(levels, parent, done); };
        LevelConfigHandler::showLevelUnlockCongratulationUI(parent, next, level);
    }
};

template <class Task>
PlacementCommonHandler* make(const PlacementDelegate& game) {
    // Handlers that take the game in their constructor, which are those derived from
    // PlacementPayingHandler, receive it; the others are created without arguments.
    if constexpr (std::is_constructible_v<Task, PlacementDelegate>)
        return create<Task>(game);
    else
        return create<Task>();
}

// Keeps both kinds of ad away from players who have paid.
bool isNotPaying(const IPlacementEngineDelegate& game) {
    return !game.isPayingUser();
}

// Without a video the gift's dialog closes as soon as it is shown, and the offer task would count
// that answer as shown. Checking first leaves the turn to another kind.
bool isGiftForVideo(const IPlacementEngineDelegate&) {
    return AdsHandler::isVideoAdFill() &&
           SpecialOfferHandler::isSpecialOfferActivationMethodVideoAd(SpecialOfferType::MysteryGift);
}

// Each name must equal the flag in PlacementModel's list, because allows() compares it exactly.
// For the boosts and the gift it must also be a name that getSpecialOfferTypeFromString knows.
constexpr PlacementKind kKinds[] = {
    {"Ad", "handlePlacementTask PLACEMENT_ADS", make<PlacementAdsHandler>, isNotPaying},
    {"VideoAd", "handlePlacementTask PLACEMENT_VIDEOAD", make<PlacementAdsHandler>, isNotPaying},
    {"FBLogin", "handlePlacementTask PLACEMENT_FBLogin", make<PlacementFBLoginHandler>},
    {"IAPPromo1", "handlePlacementTask PLACEMENT_IAP_PROMO_1", make<PlacementIAPPromoHandler>},
    {"IAPPromo2", "handlePlacementTask PLACEMENT_IAP_PROMO_2", make<PlacementIAPPromoHandler>},
    {"Rate", "handlePlacementTask PLACEMENT_RATE", make<PlacementRateHandler>},
    {"LevelUnlockUI", "handlePlacementTask PLACEMENT_LEVELUNLOCKUI", make<PlacementLevelUnlockUIHandler>},
    {"XPMultiplier", "handlePlacementTask PLACEMENT_XP_MULTIPLIER", make<PlacementSpecialOfferHandler>},
    {"WinMultiplier", "handlePlacementTask PLACEMENT_WIN_MULTIPLIER", make<PlacementSpecialOfferHandler>},
    {"FreeSpinsMultiplier", "handlePlacementTask PLACEMENT_FREESPINS_MULTIPLIER", make<PlacementSpecialOfferHandler>},
    {"MysteryGift", "handlePlacementTask PLACEMENT_MYSTERY_GIFT", make<PlacementSpecialOfferHandler>, isGiftForVideo},
    {"FreeSpins", "handlePlacementTask PLACEMENT_FREESPINS", make<PlacementFreeSpinsHandler>},
    {"DailyBonus", "handlePlacementTask PLACEMENT_DAILY_BONUS", make<PlacementDailyBonusHandler>},
    {"LevelCongrats", "handlePlacementTask PLACEMENT_LEVELCONGRATS_UI", make<PlacementLevelCongratHandler>},
};

} // namespace

const PlacementKind* PlacementKind::find(std::string_view name) {
    for (const PlacementKind& kind : kKinds) {
        // The order may spell the promotions in another case: "iappromo1" finds "IAPPromo1". The
        // location is then checked with the table's spelling, not the order's. Other names must
        // match exactly.
        const bool ignoresCase = kind.name.starts_with("IAPPromo");
        if (ignoresCase ? CommonModuleUtils::strIcompare(kind.name, name) : kind.name == name)
            return &kind;
    }
    return nullptr;
}

} // namespace zx
