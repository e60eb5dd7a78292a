/*
 * Builds a leaderboard popup in steps, each started by the reply to the one before. The
 * constructor hides the layout and asks LeaderboardHandler for the top rows, which then fill the
 * list. The player's rank is read from their place among those rows or, failing that, asked for
 * with two more requests: their row, then the rank of its coins. Loading ends in onDataLoaded,
 * onDataLoadingFailed or cancelLoading, and each of them reports through m_onResult. Only the
 * first makes the layout visible.
 */
#include "features/leaderboard/LeaderboardDialog.h"

#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "core/sound/SoundsHandler.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace zx {

using namespace engine;

namespace {

constexpr std::array kRankStars{"Module_Leaderboard_gold-star.png", "Module_Leaderboard_silver-star.png",
                                "Module_Leaderboard_bronze-star.png"};
constexpr double kPlainRankScale = 1.2;
// In characters; a longer name keeps this many and gets three dots after them.
constexpr std::size_t kLongestName = 11;
// In row heights.
constexpr double kRowGap = 0.1;
constexpr double kOvershoot = 1.1;

// Counts characters rather than bytes, so that none is cut in two.
std::string shortName(const std::string& playerId) {
    std::size_t characters = 0;
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so only the other bytes are
    // counted. The cut falls just before the twelfth character: "abcdefghijkl" becomes
    // "abcdefghijk...", while a name of eleven stays whole.
    for (std::size_t i = 0; i < playerId.size(); ++i) {
        const bool isContinuation = (static_cast<unsigned char>(playerId[i]) & 0xC0) == 0x80;
        if (!isContinuation && ++characters > kLongestName)
            return playerId.substr(0, i) + "...";
    }
    return playerId;
}

bool isOwnRow(const sLeaderboardData& row) {
    return row.playerId == LeaderboardHandler::getCurrentPlayerId();
}

// A row and the player's own panel name these alike.
void fillStanding(Node* panel, const sLeaderboardData& row, std::int64_t rank, std::string_view coinsLabel) {
    ui::setText(panel, "lblPlayerRank", std::to_string(rank));
    ui::setText(panel, "lblPlayerName", shortName(row.playerId));
    ui::setText(panel, coinsLabel, TextUtils::formatWithCommas(row.coins));
    ui::setText(panel, "lblPlayerStars", TextUtils::formatWithCommas(row.stars));
    ui::setVisible(panel, "imgPhotoFrame", false);
}

} // namespace

// `rank` starts at 1, since it also picks the star by `rank - 1`. If the layout cannot be loaded,
// the item stays an empty node that has only its name.
LeaderboardItem::LeaderboardItem(int rank, const sLeaderboardData& row) {
    setName(fmt::format("rank{}", rank));
    Node* layout = loadLayout("LeaderboardItem.csb");
    if (!layout)
        return;
    setSize(layout->size());
    addChild(layout);

    ui::setVisible(layout, "imgHighlight", isOwnRow(row));
    auto* star = layout->require<Image>("imgRankStar");
    // Ranks 1 to 3 get a star image. From rank 4 on the star is hidden, and the number is enlarged
    // and the name set in another font instead.
    if (rank <= std::ssize(kRankStars)) {
        star->setImage(kRankStars[rank - 1]);
    } else {
        star->setVisible(false);
        layout->require("lblPlayerRank")->setScale(kPlainRankScale);
        layout->require<Label>("lblPlayerName")->setFont("fonts/Impact_grey_70.fnt");
    }
    fillStanding(layout, row, rank, "lblPlayerCoins");
}

LeaderboardDialog* LeaderboardDialog::create(unsigned rowCount, ResultCallback onResult, Callback onClose) {
    return engine::create<LeaderboardDialog>(rowCount, std::move(onResult), std::move(onClose));
}

// The list and the slider are looked up inside m_background, so that member has to stay declared
// before them.
LeaderboardDialog::LeaderboardDialog(unsigned rowCount, ResultCallback onResult, Callback onClose)
    : ModalLayer("Leaderboard.csb"),
      m_background(require("imgBackground")),
      m_list(m_background->require<ListView>("scrlLeaderboard")),
      m_slider(m_background->require<Slider>("sldLeaderboard")),
      m_onResult(std::move(onResult)),
      m_onClose(std::move(onClose)) {
    ui::setText(m_background, "imgTitle/lblTitle", localized("LEADERBOARD/TITLE"));
    ui::setText(m_background, "lblRank", localized("LEADERBOARD/RANK"));
    ui::setText(m_background, "lblYourScore", localized("LEADERBOARD/YOUR_SCORE"));
    m_slider->setChangeCallback([this](int percent) { onSliderEvent(percent); });
    m_list->setScrollCallback([this](ScrollView::ScrollEvent) { onScrollEvent(); });
    // The layout stays hidden until showDialog, so the player never sees a half-filled table.
    layout()->setVisible(false);
    onBackKey([this] { cancelLoading(); });

    // With nothing skipped, the first row is rank 1, which fillList and onPlayersGot both rely on.
    // The handler holds the callback until a reply comes, and that can be after the dialog has
    // gone, hence whileAlive.
    LeaderboardHandler::loadTopN(rowCount, 0,
                                 whileAlive(this, [this](const LeaderboardHandler::Rows& rows, bool success) {
                                     if (success)
                                         onPlayersGot(rows);
                                     else
                                         onDataLoadingFailed("CANT_LOAD_LEADERBOARD");
                                 }));
}

void LeaderboardDialog::onSliderEvent(int percent) {
    m_list->jumpToPercent(percent);
}

void LeaderboardDialog::onScrollEvent() {
    // The slider takes whole percents, so 42.6 is shown as 43.
    m_slider->setPercent(static_cast<int>(std::lround(m_list->percent())));
}

void LeaderboardDialog::onPlayersGot(const LeaderboardHandler::Rows& rows) {
    fillList(rows);
    // The place in the list gives the rank without another request: a row at index 4 is rank 5.
    if (const auto own = std::ranges::find_if(rows, isOwnRow); own != rows.end())
        return onDataLoaded(*own, own - rows.begin() + 1);
    LeaderboardHandler::loadPlayerData(
        whileAlive(this, [this](const sLeaderboardData* row, bool) { onPlayerGot(row); }));
}

void LeaderboardDialog::fillList(const LeaderboardHandler::Rows& rows) {
    int rank = 0;
    for (const sLeaderboardData& row : rows) {
        LeaderboardItem* item = LeaderboardItem::create(++rank, row);
        // The gap follows the height of the row, which is known only once an item exists: a height
        // of 80 gives 8.
        m_list->setSpacing(kRowGap * item->height());
        m_list->addChild(item);
    }
    m_list->refresh();
}

// The player is not among the top rows, so their rank has to be counted.
void LeaderboardDialog::onPlayerGot(const sLeaderboardData* row) {
    if (!row)
        return onDataLoadingFailed("CANT_REQUEST_OWN_RANK");
    // The row is copied into the callback because the handler passes a pointer to a local
    // variable, which is gone by the time the rank arrives.
    LeaderboardHandler::getPlayerRank(row->coins, whileAlive(this, [this, own = *row](std::int64_t rank) {
                                          if (rank == kNoRank)
                                              onDataLoadingFailed("CANT_REQUEST_OWN_RANK");
                                          else
                                              onDataLoaded(own, rank);
                                      }));
}

// The own panel is filled before the layout is made visible, and success is reported last, when
// the dialog is already on show.
void LeaderboardDialog::onDataLoaded(const sLeaderboardData& own, std::int64_t rank) {
    fillStanding(m_background->require("ownRow"), own, rank, "lblPlayerScore");
    onCloseButton("btnClose", [this] { onCloseDialog(); });
    showDialog();
    invokeOnce(m_onResult, true, "");
}

// `errorKey` is the last part of a localization key: "CANT_LOAD_LEADERBOARD" is looked up as
// "LEADERBOARD/ERRORS/CANT_LOAD_LEADERBOARD".
void LeaderboardDialog::onDataLoadingFailed(std::string_view errorKey) {
    invokeOnce(m_onResult, false, localized(fmt::format("LEADERBOARD/ERRORS/{}", errorKey)));
    closeNow(m_onClose);
}

void LeaderboardDialog::cancelLoading() {
    // Whichever of the three requests is under way, its callback is dropped first, so that a late
    // reply cannot carry on loading for a dialog that is closing.
    LeaderboardHandler::invalidateLeaderboardLoadCallback();
    LeaderboardHandler::invalidatePlayerDataLoadCallback();
    LeaderboardHandler::invalidatePlayerRankCallback();
    invokeOnce(m_onResult, true, "");
    closeNow(m_onClose);
}

void LeaderboardDialog::showDialog() {
    layout()->setVisible(true);
    // Grows past full size in 0.2 s and settles back to it in 0.25 s.
    m_background->runAction(
        act::sequence({act::scaleTo(0.2, kOvershoot, Easing::SineOut), act::scaleTo(0.25, 1, Easing::SineInOut)}));
    SoundsHandler::playSfx("fx-popup");
}

void LeaderboardDialog::onCloseDialog() {
    // When closing cannot begin, nothing more happens, so neither the animation nor m_onClose is
    // started from here.
    if (!beginClosing())
        return;
    // The opening animation may still be running, and it would change the same scale as the
    // closing one.
    m_background->stopAllActions();
    m_background->runAction(act::sequence(
        {act::scaleTo(0.1, kOvershoot), act::scaleTo(0.1, 1), act::call([this] { finishClosing(m_onClose); })}));
}

} // namespace zx
