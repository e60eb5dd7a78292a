#include "app/links/LeaderboardLinks.h"

#include "app/links/MessageLinks.h"
#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonLoadingLayer.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/ViewManager.h"
#include "core/localization/LocalizationHandler.h"
#include "core/queues/PopUpQue.h"
#include "features/leaderboard/LeaderboardManager.h"

namespace zx {
namespace {

constexpr unsigned kRowCount = 100;

} // namespace

void LeaderboardPopupLink::showOn(engine::Node* popupLayer) {
    LeaderboardHandler::showLeaderboardPopup(popupLayer, m_rowCount, m_onResult, completion());
}

void openLeaderboard(LeaderboardManager& leaderboard, PopUpQue& popups) {
    AnalyticsHandler::postCustomEvent("DisplayLeaderboard", "1");
    CommonLoadingLayer* loadingLayer = CommonModuleUtils::getLoadingLayer();
    if (!ViewManager::showPopup(loadingLayer))
        return;

    const LeaderboardHandler::PopupResultCallback finishLoading =
        engine::whileAlive(loadingLayer, [loadingLayer, &popups](bool success, const std::string& errorText) {
            loadingLayer->removeFromParent();
            if (!success)
                popups.add<LeaderboardLoadFailPopupLink>(errorText);
        });
    leaderboard.postLeaderboardPlayerData(engine::whileAlive(loadingLayer, [finishLoading, &popups](bool posted) {
        if (posted)
            popups.add<LeaderboardPopupLink>(kRowCount, finishLoading);
        else
            finishLoading(false, localized("Leaderboard_error_desc"));
    }));
}

} // namespace zx
