/*
 * Turns the rewards of a spin into credits and answers what the spin won: totals, big-win tier,
 * jackpot and message texts. spinIsStarting() wipes the record of the last spin and notes the bet,
 * which addWin() needs to price each reward. The mode and its multiplier must be set before the
 * wins arrive, since the credits are booked under the mode's name. The tier queries compare the
 * stored win ratio with the thresholds at the time of asking.
 */
#include "slotengine/outcome/GameOutcomeStorage.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/TextUtils.h"
#include "core/localization/LocalizationHandler.h"
#include "slotengine/level/GameMode.h"
#include "slotengine/outcome/IJackpotProvider.h"
#include "slotengine/steering/RTPManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace zx {
namespace {

constexpr int kFiveOfAKind = 5;

} // namespace

void GameOutcomeStorage::levelSelected(int level, const BigWinDataPerRtp& thresholds) {
    m_level = level;
    m_thresholds = thresholds;
}

void GameOutcomeStorage::setCurrentGameMode(std::shared_ptr<GameMode> mode) {
    // The name is set first because the credits are zeroed under it. Other modes keep their
    // totals.
    m_gameModeName = mode->getName();
    setCurrentGameModeCredits(0);
}

void GameOutcomeStorage::reset() {
    // The level, its thresholds and the credits per mode are left as they are.
    m_spin = {};
    m_gameModeName.clear();
    m_gameModeMultiplier = 1;
}

void GameOutcomeStorage::spinIsStarting(std::int64_t bet, bool nextBetAvailable) {
    // Replacing the whole record also drops the old wins, triggers, rubies and jackpot; the
    // multiplier stays.
    m_spin = {.bet = bet, .nextBetAvailable = nextBetAvailable};
}

void GameOutcomeStorage::addWin(const std::vector<WinData>& wins) {
    std::int64_t total = 0;
    // Each win is copied, so the multiplied reward never reaches the caller's data.
    for (WinData win : wins) {
        win.reward = saturatingMultiply(win.reward, m_gameModeMultiplier);
        // The strict comparison keeps the first of several wins with the same jackpot number.
        if (win.jackpot > m_spin.jackpotWin.jackpot)
            m_spin.jackpotWin = win;
        if (win.reward > 0) {
            win.credits = rewardToCredits(win.reward, m_spin.bet);
            total += win.credits;
            m_spin.hasFiveOfAKind |= win.count >= kFiveOfAKind;
        }
        // Wins without a reward are stored too, so a win that brings only a jackpot keeps its
        // place in the list.
        m_spin.wins.push_back(std::move(win));
    }

    // Worked out before the jackpot joins the total, so a jackpot cannot lift the spin into a
    // higher tier. Wins of 60,000 at a bet of 5000 add 12 to the ratio; a bet of 0 is left out to
    // avoid the division.
    if (m_spin.bet > 0)
        m_spin.winRatio += static_cast<float>(total) / static_cast<float>(m_spin.bet);
    if (m_spin.jackpotWin.jackpot > 0) {
        m_spin.jackpotWin.jackpotCredits = getWonJackpotAmount(m_spin.jackpotWin.jackpot);
        total += m_spin.jackpotWin.jackpotCredits;
    }
    adjustCurrentSpinWinAmount(total);
    adjustCurrentGameModeWinAmount(total);
}

void GameOutcomeStorage::addTriggers(const std::vector<TriggerData>& triggers) {
    m_spin.triggers.insert(m_spin.triggers.end(), triggers.begin(), triggers.end());
}

std::vector<int> GameOutcomeStorage::getWonWinlineIds() const {
    std::vector<int> ids;
    ids.reserve(m_spin.wins.size());
    for (const WinData& win : m_spin.wins)
        ids.push_back(win.winline);
    return ids;
}

TilePositions GameOutcomeStorage::getWonTilePositions() const {
    TilePositions positions;
    for (const WinData& win : m_spin.wins)
        positions.insert(positions.end(), win.positions.begin(), win.positions.end());
    for (const TriggerData& trigger : m_spin.triggers)
        positions.insert(positions.end(), trigger.positions.begin(), trigger.positions.end());

    // std::unique only drops equal neighbours, so the sort must come first; a tile shared by two
    // wins then appears once.
    std::ranges::sort(positions, {}, [](TilePosition position) { return std::pair(position.reel, position.row); });
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

std::int64_t GameOutcomeStorage::getGameModeCredits(const std::string& modeName) const {
    // A lookup with find() adds no entry, and a mode that has no total yet counts as 0.
    const auto found = m_creditsPerGameMode.find(modeName);
    return found == m_creditsPerGameMode.end() ? 0 : found->second;
}

const BigWinData& GameOutcomeStorage::getBigWinDataForPlayer() const {
    return m_rtpManager.isHighRtp() ? m_thresholds.highRtp : m_thresholds.regular;
}

bool GameOutcomeStorage::isWinRatioAbove(float threshold) const {
    // A bigWin threshold of 0 switches off the higher tiers as well, whatever their own values
    // are.
    return getBigWinDataForPlayer().bigWin > 0.0f && m_spin.winRatio > threshold;
}

bool GameOutcomeStorage::isAnyOfBigWinsOccurred() const {
    return isWinRatioAbove(getBigWinDataForPlayer().bigWin);
}

bool GameOutcomeStorage::isBigWinOccurred() const {
    // With thresholds of 10, 20 and 50, a ratio of 20 is still a big win, 25 is a mega win and 51
    // belongs to the top tier only.
    return isAnyOfBigWinsOccurred() && !isWinRatioAbove(getBigWinDataForPlayer().megaWin);
}

bool GameOutcomeStorage::isMegaWinOccurred() const {
    return isWinRatioAbove(getBigWinDataForPlayer().megaWin) && !isZunovexaWinOccurred();
}

bool GameOutcomeStorage::isZunovexaWinOccurred() const {
    return isWinRatioAbove(getBigWinDataForPlayer().zunovexaWin);
}

bool GameOutcomeStorage::isJackpotEligible(bool atMaxBet, std::int64_t bet) const {
    return m_jackpots && m_jackpots->isJackpotEligible(m_level, bet, atMaxBet);
}

// A level has one jackpot, whatever number its pay table gives.
std::int64_t GameOutcomeStorage::getWonJackpotAmount(int) const {
    const auto value = m_jackpots ? m_jackpots->findCurrentJackpotValue(m_level) : std::nullopt;
    if (!value) {
        AnalyticsHandler::postErrorEvent(
            {{"category", "error"},
             {"severity", "warning"},
             {"message", fmt::format("Jackpot Is Not Configured For The Level {}", m_level)}});
        return 0;
    }
    // A spin with no higher bet available counts as one at the maximum bet.
    return isJackpotEligible(!m_spin.nextBetAvailable) ? *value : 0;
}

std::string GameOutcomeStorage::getTextMessageForWin(int index) const {
    // The win credits include the jackpot, so a spin that paid nothing else still gets its text.
    if (m_spin.winCredits == 0 || index < 0 || index >= std::ssize(m_spin.wins))
        return {};
    return getLocalizedWinText(m_spin.wins[index]) + getLocalizedJackpotText(m_spin.wins[index]);
}

// The amount leaves the mode's multiplier out: the total that follows shows it.
std::string GameOutcomeStorage::getLocalizedWinText(const WinData& win) const {
    const std::string count = std::to_string(win.positions.size());
    // The group name wins over the tile's; with neither, the name stays empty.
    const std::string& name = win.groupName.empty() && win.tile ? win.tile->name : win.groupName;
    // Credits of 30,000 under a mode multiplier of 3 are shown as 10,000. The lower bound of 1
    // prevents a division by zero.
    const std::string amount = TextUtils::formatWithCommas(win.credits / std::max(m_gameModeMultiplier, 1));
    if (win.multiplier < 2)
        return localized("MESSAGE_GAME_PAYS_2", count, name, amount);
    return localized("MESSAGE_GAME_PAYS_3", count, name, std::to_string(win.multiplier), amount);
}

std::string GameOutcomeStorage::getLocalizedJackpotText(const WinData& win) const {
    const WinData& jackpotWin = m_spin.jackpotWin;
    // The jackpot win is kept as a copy, so it is recognised by tile and count, not by its
    // address.
    const bool isJackpotWin = jackpotWin.jackpot > 0 && win.tile == jackpotWin.tile && win.count == jackpotWin.count;
    return isJackpotWin ? localized("MESSAGE_GAME_PAYS_JACKPOT") : std::string();
}

} // namespace zx
