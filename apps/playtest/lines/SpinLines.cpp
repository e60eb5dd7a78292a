// Playing a machine, and keeping it honest while doing so.

#include "Playthrough.h"
#include "Popups.h"
#include "core/common/AppEvents.h"
#include "core/common/TextUtils.h"
#include "engine/base/Log.h"
#include "engine/graph/Stage.h"
#include "features/achievements/AchievementsHandler.h"
#include "monetisation/offers/SpecialOfferHandler.h"
#include "scene/GameScene.h"
#include "scene/LevelServices.h"
#include "scene/grid/GridLayer.h"
#include "slotengine/SlotEngineEvents.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace playtest {
namespace {

using namespace zx;

// A paid spin may lead to a long round of free ones, with celebrations between them.
constexpr double kLongestRound = 3600;
// How long the reels may take to match the paid grid after the controls are back.
constexpr double kExpansionSeconds = 2;

// Null when no scene runs or when the running one is not a level.
const GameScene* runningLevel() {
    return dynamic_cast<const GameScene*>(engine::stage().runningScene());
}

const GameScene& requireLevel() {
    if (const GameScene* level = runningLevel())
        return *level;
    throw Failure("no level is open");
}

// The achievement that is being worked on, and what completing it must pay.
struct ActiveAchievement {
    // The initialisers read the game's present state, so constructing one takes a snapshot.
    int level = AchievementsHandler::getAchievementLevel();
    int index = AchievementsHandler::getAchievementsProgressManager().getActiveIndex();
    std::shared_ptr<const AchievementDataModel> model = AchievementsHandler::getActiveAchievementDataModel();

    std::int64_t rewardIfCompleted() const {
        // A second snapshot is compared with this one. If level 2, index 3 was active and index 4
        // is now, the old achievement was completed and pays its reward for level 2. While nothing
        // has moved on, or when there was no achievement, the result is 0.
        const ActiveAchievement now;
        return model && (now.level != level || now.index != index) ? model->rewardAt(level) : 0;
    }
};

// Watches spins from outside: the reels must show the grid that was paid, and it adds up what the wallet should gain.
class Auditor {
public:
    Auditor() {
        m_subscriptions += engine::listen(kSpinEnded, -1, [this] { onSpinEnded(); });
        m_subscriptions += engine::listen(kGameModeChanged, -1, [this](const auto& mode) { onModeChanged(*mode); });
        m_subscriptions += engine::listen(kRewardCredits, -1, [this](std::int64_t amount) { m_winnings += amount; });
    }

    // Includes an achievement completed since the last spin ended, without adding it to the sum.
    // onSpinEnded() adds it later and takes a new snapshot, so it is not counted twice.
    std::int64_t winnings() const { return m_winnings + m_achievement.rewardIfCompleted(); }

    // Empty when there is none. Once the presentation is over, mystery tiles have been revealed and wilds have
    // expanded.
    std::string findWrongCell(bool isPresented) const {
        const GridLayer& grid = requireLevel().getGridLayer();
        for (const auto& [position, paid] : m_paidGrid) {
            const SpinItem* item = grid.getSpinItemAtPosition(position);
            // Before the presentation is over, a mystery tile on the reels or a tile paid as an
            // expansion may differ from the paid id. A missing item or one off its cell is still a
            // fault.
            const bool willChange = !isPresented && item && (item->getTile()->flags.mystery || paid.isExpansion);
            const double offCell = item ? (item->worldPosition() - grid.getTileGlobalPosition(position)).length() : 0;
            // Items taller than one cell are not held to the position of a single cell. For the
            // others half a unit is allowed.
            if (!item || (item->getTile()->id != paid.id && !willChange) || (item->getHeight() == 1 && offCell > 0.5))
                return fmt::format("reel {}, row {} shows {}, {:.1f} off its cell, where tile {} was paid",
                                   position.reel, position.row, item ? item->name() : "nothing", offCell, paid.id);
        }
        return {};
    }

    // With no paid grid findWrongCell() has nothing to compare, so the turning reels are not
    // measured against the spin before.
    void forgetReels() { m_paidGrid.clear(); }

private:
    struct PaidTile {
        int id = 0;
        bool isExpansion = false;
    };

    void onSpinEnded() {
        // The exchange puts a new snapshot in place and asks the old one for its reward, so the
        // next achievement is watched from here on.
        m_winnings += std::exchange(m_achievement, {}).rewardIfCompleted();
        const LevelServices& level = requireLevel().getServices();
        // With a bet of 100 and a win of 250 the sum grows by 150, and with no win it falls by
        // 100. A free spin takes no bet, so the same win adds all 250.
        const std::int64_t bet = requireLevel().isInFreeSpinMode() ? 0 : level.outcome.getBet();
        m_winnings += level.outcome.getCurrentSpinWinCredits() - bet;
        m_winnings += level.player.getLevelUpBonusCredits() *
                      SpecialOfferHandler::getRunningMultiplier(SpecialOfferType::LevelUpMultiplier);

        // Ids and flags are copied, so what later happens to the slot grid does not change what
        // counts as paid.
        level.spinner.getSlotGrid().forEachTile([this](TilePosition position, const SlotTile& tile) {
            m_paidGrid[position] = {tile.id, tile.flags.expanding || tile.flags.expandingSingle};
        });
        // Logged and not thrown, since this is called from the game's event and not from a script
        // line. The stricter check, after the presentation, is in spinOnce().
        if (const std::string fault = findWrongCell(false); !fault.empty())
            engine::log::error("{}", fault);
    }

    // The credits of a bonus game are added when the mode changes again, as they are not complete
    // when it begins. The name is kept from the earlier change because the event brings the new
    // mode.
    void onModeChanged(const GameMode& mode) {
        if (!m_bonusMode.empty() && runningLevel())
            m_winnings += runningLevel()->getServices().outcome.getGameModeCredits(m_bonusMode);
        // An empty name means that the next change has no bonus credits to add.
        m_bonusMode = mode.hasBonusGame() ? mode.getName() : "";
    }

    ActiveAchievement m_achievement;
    std::int64_t m_winnings = 0;
    std::map<TilePosition, PaidTile> m_paidGrid;
    std::string m_bonusMode;
    // Declared last and so destroyed first, before the members that the callbacks use.
    engine::Subscriptions m_subscriptions;
};

// It starts watching when it is first asked for.
Auditor& auditor() {
    // The spin lines ask for it before they tap, but "spin until" and "finish spin" do not. A
    // script that wants those counted has to read audit:winnings beforehand.
    return engine::immortal<Auditor>();
}

// An idle level is not enough, as a popup may lie over it.
bool isPlayersTurn() {
    const GameScene* level = runningLevel();
    return level && level->isIdle() && !isAnythingInTheWay();
}

// Answers popups as they come and otherwise lets time pass in steps of 0.1 seconds. The limit is
// in played seconds and covers the whole wait, free spins and celebrations included.
void playToTheEnd(Playthrough& play) {
    const double deadline = play.secondsPlayed() + kLongestRound;
    while (!isPlayersTurn()) {
        if (play.secondsPlayed() > deadline)
            throw Failure("the controls never came back");
        if (isAnythingInTheWay())
            answerWhateverIsInTheWay(play);
        else
            play.wait(0.1);
    }
}

// Finishes what is still going on, forgets the old grid, taps, and plays until the controls are
// back. The grid must be forgotten before the tap, because the end of the new spin fills it again.
void spinOnce(Playthrough& play, bool stopEarly) {
    playToTheEnd(play);
    auditor().forgetReels();
    // The level may be left while the round is played out. The weak reference then turns null and
    // the reels are not compared.
    const engine::WeakRef<const GameScene> level = &requireLevel();
    play.tap("btnSpin");
    // If it is still the player's turn, the tap did nothing; if something is in the way, it came
    // up instead of a spin.
    if (isPlayersTurn() || isAnythingInTheWay())
        throw Failure("the spin did not start");
    // The same button stops the reels while they turn.
    if (stopEarly)
        play.tap("btnSpin");
    playToTheEnd(play);
    // A tall wild is still growing when the controls come back.
    if (level && !play.waitFor([] { return auditor().findWrongCell(true).empty(); }, kExpansionSeconds))
        throw Failure("{}", auditor().findWrongCell(true));
}

void spin(Playthrough& play, int count, bool stopEarly) {
    for (int i = 0; i < count; ++i)
        spinOnce(play, stopEarly);
}

// The name is looked for before each step, so nothing is spun if it is already shown, and a popup
// of that name is left open and not answered. It may return in the middle of a spin, which "finish
// spin" then plays out.
void spinUntilShown(Playthrough& play, const std::string& name) {
    // One limit for all the spins together, not for each.
    const double deadline = play.secondsPlayed() + kLongestRound;
    while (!findShown(name)) {
        if (play.secondsPlayed() > deadline)
            throw Failure("no spin brought {}", name);
        if (isPlayersTurn())
            play.tap("btnSpin");
        else if (isAnythingInTheWay())
            answerWhateverIsInTheWay(play);
        else
            play.wait(0.1);
    }
}

// The top bar may still be counting.
void expectBalanceShown(Playthrough& play) {
    play.require("the top bar to show the wallet", [] {
        const engine::Node* label = findShown("txtCreditsValue");
        // A label that is not shown or has no text counts as not yet right, so the wait goes on.
        return label && textOf(*label) == TextUtils::formatWithCommas(requireLevel().getServices().player.getCredits());
    });
}

const Commands commands{
    {"spin COUNT", [](Playthrough& play, const Arguments& args) { spin(play, args.integer(0), false); }},
    {"spin fast COUNT", [](Playthrough& play, const Arguments& args) { spin(play, args.integer(0), true); }},
    {"spin until NAME", [](Playthrough& play, const Arguments& args) { spinUntilShown(play, args[0]); }},
    {"finish spin", [](Playthrough& play, const Arguments&) { playToTheEnd(play); }},
    {"expect balance", [](Playthrough& play, const Arguments&) { expectBalanceShown(play); }},
};

const Probes probes{
    {"audit",
     [](Playthrough&, const std::string& which) {
         // An unknown name fails, so that a misspelt one cannot pass for a value.
         if (which != "winnings")
             throw Failure("the audit has no '{}'", which);
         return std::to_string(auditor().winnings());
     }},
    {"machine",
     [](Playthrough&, const std::string& which) {
         // Outside a level every name fails, even a valid one.
         const GameScene& level = requireLevel();
         const LevelServices& services = level.getServices();
         const std::map<std::string, std::string> values{
             {"idle", fmt::to_string(level.isIdle())},
             {"turning", fmt::to_string(level.getGridLayer().getGridStatus() != GridStatus::Idle)},
             {"bet", std::to_string(services.player.getPlayerCurrentBet())},
             {"win", std::to_string(services.outcome.getCurrentSpinWinCredits())},
             {"freeSpins", std::to_string(services.gameModes.getCurrentFreeSpinCount())},
         };
         if (!values.contains(which))
             throw Failure("a machine has no '{}'", which);
         return values.at(which);
     }},
};

} // namespace
} // namespace playtest
