#pragma once

#include "core/common/DownloadFailure.h"
#include "engine/base/Events.h"

#include <cstdint>
#include <string>

// The events that cross modules and carry nothing, or one plain value.
// An event that carries a record is declared beside that record.
namespace zx {

// The place in line of a listener that has no reason to go before or after another.
inline constexpr int kDefaultPriority = 1;
// In place of a level id.
inline constexpr int kNoLevel = -1;

// Leaving the app, in the order in which they are sent
inline constexpr engine::Event<> kAdsLimitSessionEnded{"ADS_LIMIT_SESSION_ENDED"};
inline constexpr engine::Event<> kAchievementBackgroundNotifications{"ACHIEVEMENT_BACKGROUND_NOTIFICATIONS"};
inline constexpr engine::Event<> kLevelBackgroundNotifications{"LEVEL_BACKGROUND_NOTIFICATIONS"};
inline constexpr engine::Event<> kFreeSpinsBackgroundNotifications{"FREESPINS_BACKGROUND_NOTIFICATIONS"};
inline constexpr engine::Event<> kLocalNotificationRegister{"LOCAL_NOTIFICATION_REGISTER"};
inline constexpr engine::Event<> kAppComesBackground{"APP_COMES_BACKGROUND"};

// Coming back, likewise
inline constexpr engine::Event<> kMoreGamesForegroundNotification{"MOREGAMES_FOREGROUND_NOTIFICATION"};
inline constexpr engine::Event<> kLevelUnlockNotification{"LEVEL_UNLOCK_NOTIFICATION"};
inline constexpr engine::Event<> kFreeSpinsForegroundNotifications{"FREESPINS_FOREGROUND_NOTIFICATIONS"};
inline constexpr engine::Event<> kLocalNotificationCancel{"LOCAL_NOTIFICATION_CANCEL"};
inline constexpr engine::Event<> kAppComesForeground{"APP_COMES_FOREGROUND"};

// A new session: the player is back, and it was not the app that had sent them away
inline constexpr engine::Event<> kPromoLimitSessionEnded{"PROMO_LIMIT_SESSION_ENDED"};
inline constexpr engine::Event<> kSpecialOfferSessionStarted{"SPECIAL_OFFER_SESSION_STARTED_EVENT"};
inline constexpr engine::Event<> kRespinSessionReset{"RESPIN_SESSION_RESET"};

// The app is about to send the player away, to an ad, the store, a share sheet or a login
inline constexpr engine::Event<> kManagedBackgroundTaskStarted{"MANAGED_BACKGROUND_TASK_STARTED"};
inline constexpr engine::Event<> kInAppPurchaseTaskStarted{"INAPP_PURCHASE_MANAGED_BACKGROUND_TASK_STARTED"};
inline constexpr engine::Event<> kShareTaskStarted{"X_SHARE_MANAGED_BACKGROUND_TASK_STARTED"};
inline constexpr engine::Event<> kFacebookLoginTaskStarted{"FACEBOOK_LOGIN_MANAGED_BACKGROUND_TASK_STARTED"};

// Scenes
inline constexpr engine::Event<> kOpenIngameScene{"OPEN_INGAME_SCENE"};
inline constexpr engine::Event<> kOpenMainMenuScene{"OPEN_MAIN_MENU_SCENE"};
inline constexpr engine::Event<> kMainMenuLoaded{"MAINMENU_LOADED_EVENT"};
// The back key has reached the lobby: the player wants to leave.
inline constexpr engine::Event<> kBackButtonPressed{"BACKBUTTON_PRESSED_EVENT"};

// Requests for a popup
inline constexpr engine::Event<> kOpenSettingsPopup{"OPEN_SETTINGS_POPUP"};
inline constexpr engine::Event<> kOpenPayTablePopup{"OPEN_PAY_TABLE_POPUP"};
inline constexpr engine::Event<> kOpenPurchaseShop{"OPEN_PURCHASE_SHOP"};
inline constexpr engine::Event<> kOpenPurchaseMiniShop{"OPEN_PURCHASE_MINI_SHOP"};
inline constexpr engine::Event<> kOpenFreeCoinsPopup{"OPEN_FREE_COINS_POPUP"};
inline constexpr engine::Event<> kOpenLeaderboardPopup{"OPEN_LEADERBOARD_POPUP"};
inline constexpr engine::Event<> kFacebookLoginPressed{"ON_FACEBOOK_LOGIN_PRESSED"};
inline constexpr engine::Event<> kPromotionButtonPressed{"ON_PROMOTION_BUTTON_PRESSED"};
inline constexpr engine::Event<> kDisplayShopClosePlacement{"DISPLAY_SHOP_CLOSE_PLACEMENT"};
// The picture on the lobby's wheel button, or null inside a level.
inline constexpr engine::Event<engine::Node*> kStartHomeWheelSpin{"START_HOME_WHEEL_SPIN"};
// The type of the offer.
inline constexpr engine::Event<std::uint8_t> kSpecialOfferButtonPressed{"ON_SPECIAL_OFFER_BUTTON_PRESSED"};

// News of popups
// These two carry the popup layer.
inline constexpr engine::Event<engine::Node*> kPopupShown{"POPUP_SHOWN_EVENT"};
inline constexpr engine::Event<engine::Node*> kPopupHidden{"POPUP_HIDDEN_EVENT"};
// Whether a badge has come (true) or gone.
inline constexpr engine::Event<bool> kNotificationBadge{"NOTIFICATION_BADGE_EVENT"};
// The placement's name.
inline constexpr engine::Event<std::string> kPlacementEnded{"ON_PLACEMENT_ENDED"};
inline constexpr engine::Event<> kVersionUpdateEnded{"ON_VERSION_UPDATE_ENDED"};

// The wallet
// These two ask for the amount to be credited.
inline constexpr engine::Event<std::int64_t> kRewardCredits{"REWARD_CREDITS_NOTIFICATION"};
inline constexpr engine::Event<std::int64_t> kRewardGems{"REWARD_GEMS_NOTIFICATION"};
// These two say whether the counter should tick as it follows.
inline constexpr engine::Event<bool> kPlayerCreditsUpdated{"PLAYER_CREDITS_UPDATED"};
inline constexpr engine::Event<bool> kPlayerGemsUpdated{"PLAYER_GEMS_UPDATED"};
// The store's id of the product.
inline constexpr engine::Event<std::string> kInAppPurchaseDone{"INAPP_PURCHASE_DONE"};

// Choosing and downloading levels
inline constexpr engine::Event<> kLevelSelected{"LEVEL_SELECTED"};
inline constexpr engine::Event<> kLevelNotReady{"LEVEL_NOT_READY"};
inline constexpr engine::Event<> kUnsupportedLevelSelected{"UNSUPPORTED_LEVEL_SELECTED"};
// A level whose download failed, and why.
struct FailedDownload {
    int level = 0;
    DownloadFailure failure = DownloadFailure::NotArrived;
};
inline constexpr engine::Event<FailedDownload> kOpenDownloadFailurePopup{"OPEN_DOWNLOAD_FAILURE_POPUP"};
// The level's id: its installed files were found lost or damaged, and it is being fetched again.
inline constexpr engine::Event<int> kLevelBundleDamaged{"LEVEL_BUNDLE_DAMAGED"};
// The level's id: the level that was selected could not be opened, and the lobby is on its way.
inline constexpr engine::Event<int> kLevelFailedToOpen{"LEVEL_FAILED_TO_OPEN"};
// The level's id, or kNoLevel when the player gives up.
inline constexpr engine::Event<int> kLevelBundleRetryDownload{"LEVEL_BUNDLE_RETRY_DOWNLOAD_EVENT"};

// Playing a level
inline constexpr engine::Event<> kSpinButtonPressed{"SPIN_BTN_PRESSED_EVENT"};
inline constexpr engine::Event<> kGridTouched{"GRID_TOUCHED_EVENT"};
inline constexpr engine::Event<> kSpinEnded{"SPIN_ENDED_EVENT"};
inline constexpr engine::Event<> kResetSpinButton{"RESET_SPIN_BUTTON"};
inline constexpr engine::Event<> kBetChanged{"BET_CHANGED_EVENT"};
inline constexpr engine::Event<> kDoubleWinButtonPressed{"X2_BTN_PRESSED_EVENT"};
inline constexpr engine::Event<> kCoinsFountainAnimation{"CoinsFountainAnimationEvent"};
inline constexpr engine::Event<> kFirstRunTimeToSpin{"FirstRunTimeToSpin"};
inline constexpr engine::Event<> kTapTileTouched{"TAP_TILE_TOUCHED_EVENT"};
inline constexpr engine::Event<> kTapTileCanCancel{"TAP_TILE_CAN_CANCEL_EVENT"};
inline constexpr engine::Event<> kTapTileSequenceComplete{"TAP_TILE_SEQUENCE_COMPLETE_EVENT"};
// The spins that are left.
inline constexpr engine::Event<int> kUpdateFreeSpinCount{"UPDATE_FREE_SPIN_COUNT"};
// The JSON text of the external trigger that starts the gift of free spins.
inline constexpr engine::Event<std::string> kTriggerFreeSpinPopup{"ON_TRIGGER_FREESPIN_POPUP"};

// Features
inline constexpr engine::Event<> kMoreGamesConfigurationUpdated{"CONFIGURATION_UPDATED"};
// The phone has told which of our other games it has, or their pictures have come: either may be after the lobby.
inline constexpr engine::Event<> kMoreGamesReady{"MORE_GAMES_READY"};
inline constexpr engine::Event<> kJackpotDataReset{"JACKPOT_DATA_RESET"};
inline constexpr engine::Event<> kJackpotInternetState{"JACKPOT_INTERNET_STATE"};
inline constexpr engine::Event<> kAchievementMeterTouched{"ACHIEVEMENT_METER_TOUCHED"};

} // namespace zx
