#pragma once

#include "core/common/LoadingWait.h"
#include "core/config/RemoteClass.h"
#include "core/popups/IPopupCallback.h"

namespace zx {

// When the player last shared the game.
namespace XPlatformShareUtils {

// Stores the present time.
void setShareTime();
// Epoch seconds; 0 for never.
std::int64_t getShareTime();
// The seconds that have passed since `time`.
double getResultTimeLeft(std::int64_t time);

} // namespace XPlatformShareUtils

// Lets the player share the game on the system's share screen, once in so many days and perhaps for a reward, as
// the backend class "M_XPlatformShare" says.
class XPlatformShareHandler : private IPopupCallback {
public:
    // The caller pays and shows the reward; an amount of 0 means that there is none.
    using ResultCallback = std::function<void(int amount, const std::string& rewardText)>;

    static XPlatformShareHandler* getInstance();
    static void initialize();

    static bool isShareEnabled();
    static int getShareReward() { return getInstance()->m_rewardAmount; }
    // Offers the share, and calls back once, however it ends.
    static void showSharePopup(engine::Node* parent, ResultCallback onResult);

private:
    void applyConfiguration(const engine::ValueList& rows);
    void showOffer();
    void showSuccessNote();
    void onShareGivenUp();
    void sharingCompleteCallback(const engine::Value& reply);
    void finish(bool shared);

    void onOkButtonPressed(engine::Node* popup) override;
    void onCancelButtonPressed(engine::Node* /*popup*/) override { finish(false); }
    void onCloseButtonPressed(engine::Node* /*popup*/) override { finish(false); }

    RemoteClass m_remote{"M_XPlatformShare"};
    int m_waitDays = 0;
    int m_rewardAmount = 0;
    bool m_isRewarded = false;
    std::string m_rewardText;
    std::string m_shareUrl;

    ResultCallback m_onResult;
    engine::WeakRef<engine::Node> m_parent;
    bool m_isShareScreenOpen = false;
    LoadingWait m_shareWait;
};

} // namespace zx
