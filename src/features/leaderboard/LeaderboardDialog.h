#pragma once

#include "core/popups/ModalLayer.h"
#include "features/leaderboard/LeaderboardHandler.h"

namespace engine {
class ListView;
class Slider;
} // namespace engine

namespace zx {

// One row of the list.
class LeaderboardItem final : public engine::Node {
public:
    static LeaderboardItem* create(int rank, const sLeaderboardData& row) {
        return engine::create<LeaderboardItem>(rank, row);
    }
    LeaderboardItem(int rank, const sLeaderboardData& row);
};

// The top players, above the player's own standing. It shows nothing until its data has come.
// `onResult` is told once how the loading ended (giving up is a success), and `onClose` once when the dialog goes.
class LeaderboardDialog final : public ModalLayer {
public:
    using ResultCallback = LeaderboardHandler::PopupResultCallback;

    static LeaderboardDialog* create(unsigned rowCount, ResultCallback onResult, Callback onClose);
    LeaderboardDialog(unsigned rowCount, ResultCallback onResult, Callback onClose);

    // Stops a loading that is under way and goes at once, as the back key does; giving up is a success.
    void cancelLoading();

private:
    // The slider and the list follow each other.
    void onSliderEvent(int percent);
    void onScrollEvent();

    // Loading
    void onPlayersGot(const LeaderboardHandler::Rows& rows);
    void fillList(const LeaderboardHandler::Rows& rows);
    void onPlayerGot(const sLeaderboardData* row);
    void onDataLoaded(const sLeaderboardData& own, std::int64_t rank);
    void onDataLoadingFailed(std::string_view errorKey);

    void showDialog();
    void onCloseDialog();

    engine::Node* m_background;
    engine::ListView* m_list;
    engine::Slider* m_slider;
    ResultCallback m_onResult;
    Callback m_onClose;
};

} // namespace zx
