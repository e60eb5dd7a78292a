/*
 * Holds the player's wallet, experience, star level and bet choice, and mirrors them in a
 * key-value store. Changes to credits, gems and experience are saved at once, while a moved bet is
 * written with the next backup. Experience drives the rest: addXp() finds the star level reached,
 * levelUp() pays the bonus, and the new level rebuilds the list of bets. The bet is kept as an
 * index into that list, so the two must change together.
 */
#include "slotengine/player/PlayerProgressManager.h"

#include "core/common/IDataStorageManager.h"
#include "engine/base/Log.h"
#include "engine/files/JsonValue.h"
#include "slotengine/SlotEngineEvents.h"
#include "slotengine/player/GameSettingsManager.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <limits>

namespace zx {
namespace {

// These names identify the values in existing saves; after a rename the old value is no longer
// found and the player falls back to the default.
constexpr const char* kCreditsKey = "player_credits_key";
constexpr const char* kGemsKey = "player_gems_key";
constexpr const char* kXpKey = "player_xp_key";
constexpr const char* kStarsKey = "player_stars_key";
constexpr const char* kBetKey = "player_bet_key";
constexpr const char* kSessionsKey = "player_total_sessions";
constexpr const char* kSpinsKey = "player_total_spins";
constexpr const char* kArraysKey = "player_arrays";
constexpr const char* kPurchasesMember = "purchases";

// Leaves `value` as it is when the key is absent and, with a logged error, when it holds no number within the range.
template <typename T>
void readNumber(const IDataStorageManager& storage, const char* key, T& value, T low = std::numeric_limits<T>::lowest(),
                T high = std::numeric_limits<T>::max()) {
    const std::string text = storage.getStringForKey(key, "");
    if (text.empty())
        return;

    T stored{};
    // The range test also rejects a NaN, for which both comparisons are false.
    if (std::from_chars(text.data(), text.data() + text.size(), stored).ec == std::errc() && stored >= low &&
        stored <= high)
        value = stored;
    else
        engine::log::error("settings: \"{}\" holds no usable number; using its default", key);
}

// Amounts come from the backend and from the save, and a wallet that wrapped round would be lost.
std::int64_t saturatingAdd(std::int64_t balance, std::int64_t delta) {
    using Limits = std::numeric_limits<std::int64_t>;
    // The balance is limited before the addition, so the sum itself cannot overflow. A balance 10
    // below the maximum plus 50 is first cut to the maximum less 50 and ends exactly at the
    // maximum.
    return delta > 0 ? std::min(balance, Limits::max() - delta) + delta
                     : std::max(balance, Limits::min() - delta) + delta;
}

std::vector<std::string> readPurchases(const IDataStorageManager& storage) {
    // Text that cannot be parsed is replaced by an empty value instead of failing the load.
    const engine::Value arrays =
        engine::parseJsonValue(storage.getStringForKey(kArraysKey, "")).value_or(engine::Value());
    std::vector<std::string> purchases;
    for (const engine::Value& purchase : arrays[kPurchasesMember].asList())
        purchases.push_back(purchase.asString());
    return purchases;
}

std::string purchasesToJson(const std::vector<std::string>& purchases) {
    return engine::toJson(engine::ValueMap{{kPurchasesMember, engine::ValueList(purchases.begin(), purchases.end())}});
}

} // namespace

// With backup enabled the storage must not be null, as reading and saving use it unchecked.
PlayerProgressManager::PlayerProgressManager(const GameSettingsManager& settings,
                                             std::shared_ptr<IDataStorageManager> storage, bool backupEnabled)
    : m_settings(settings), m_storage(std::move(storage)), m_backupEnabled(backupEnabled) {
    reset();
}

void PlayerProgressManager::reset() {
    leaveLevel();
    configUserFromBackup();
}

void PlayerProgressManager::configUserFromBackup() {
    // The starting values go in first because readBackup() leaves a member alone when its key is
    // absent or unusable.
    const GameSettingsData& start = m_settings.getGameSettingsData();
    m_credits = start.startCredits;
    m_gems = start.startGems;
    m_xp = start.startingXp;
    m_stars = start.startingStars;
    m_betIndex = m_settings.getStartingBetIndex();
    m_totalSessions = m_backupEnabled ? 0 : 1;
    m_totalSpins = 0;
    m_purchases.clear();
    if (m_backupEnabled)
        readBackup();

    // Needs the final star level, so it comes after the backup is read. A saved bet index may lie
    // past the end of this list, for instance when the settings now allow fewer bets; the
    // corrected one is saved at once.
    m_validBets = m_settings.getValidBetsForPlayerStarLevel(m_stars);
    if (m_betIndex > lastBetIndex()) {
        setToMaxBet();
        backupUser();
    }
}

void PlayerProgressManager::readBackup() {
    readNumber(*m_storage, kCreditsKey, m_credits);
    readNumber(*m_storage, kGemsKey, m_gems);
    readNumber(*m_storage, kXpKey, m_xp);
    readNumber(*m_storage, kStarsKey, m_stars, 0, kMaxStars);
    // Only the lower bound can be checked here; the upper one depends on the star level and is
    // checked once the bets are known.
    readNumber(*m_storage, kBetKey, m_betIndex, 0);
    readNumber(*m_storage, kSessionsKey, m_totalSessions);
    readNumber(*m_storage, kSpinsKey, m_totalSpins);
    m_purchases = readPurchases(*m_storage);
}

void PlayerProgressManager::backupUser() {
    if (!m_backupEnabled)
        return;

    m_storage->saveStringForKey(kCreditsKey, fmt::to_string(m_credits));
    m_storage->saveStringForKey(kGemsKey, fmt::to_string(m_gems));
    // Fixed notation keeps six decimals of the experience.
    m_storage->saveStringForKey(kXpKey, fmt::format("{:f}", m_xp));
    m_storage->saveStringForKey(kStarsKey, fmt::to_string(m_stars));
    m_storage->saveStringForKey(kBetKey, fmt::to_string(m_betIndex));
    m_storage->saveStringForKey(kSessionsKey, fmt::to_string(m_totalSessions));
    m_storage->saveStringForKey(kSpinsKey, fmt::to_string(m_totalSpins));
    m_storage->saveStringForKey(kArraysKey, purchasesToJson(m_purchases));
    m_storage->storeNow();
}

void PlayerProgressManager::changeCreditsBy(std::int64_t delta, bool animate, bool notify) {
    // The balance is changed and saved before the event goes out, so listeners see the new amount.
    m_credits = saturatingAdd(m_credits, delta);
    backupUser();
    if (notify)
        engine::dispatch(kPlayerCreditsUpdated, animate);
}

void PlayerProgressManager::changeGemsBy(std::int64_t delta, bool animate, bool notify) {
    m_gems = saturatingAdd(m_gems, delta);
    backupUser();
    if (notify)
        engine::dispatch(kPlayerGemsUpdated, animate);
}

void PlayerProgressManager::addXp(float amount) {
    m_xp += amount;
    const int stars = calculateStarsFromXp();
    // Comes before the backup, so the new stars and the bonus are saved together with the
    // experience.
    if (stars != m_stars)
        levelUp(stars);
    backupUser();
}

// One step however many stars it skips: one bonus is paid, and only the last limit is taken off the experience.
void PlayerProgressManager::levelUp(int stars) {
    updatePlayerStarLevel(stars);
    m_levelUpMaxBet = m_settings.getMaxBetForStars(stars);
    const auto bonus =
        static_cast<std::int64_t>(static_cast<float>(m_levelUpMaxBet) * GameSettingsManager::kLevelUpBonusFactor);
    // Credited directly, without a credits event; the save is left to addXp(). The bonus total
    // adds up over several level-ups.
    m_credits = saturatingAdd(m_credits, bonus);
    m_levelUpBonusCredits += bonus;
    m_xp -= m_settings.getXpLimitForStar(stars - 1);
}

void PlayerProgressManager::addXpForSpin(std::int64_t bet) {
    // Whole units only: a bet of 12,000 counts as 2, and one below 5000 earns nothing.
    const std::int64_t betUnits = bet / GameSettingsManager::kXpBetUnit;
    addXp(static_cast<float>(m_xpMultiplier) * static_cast<float>(betUnits));
}

void PlayerProgressManager::addXpForRubies(std::int64_t rubiesTimesBet) {
    // The product is divided, not the single bet, so remainders add up: 3 rubies at 7000 make
    // 21,000, which is 4 units and 1200 experience before the multiplier.
    const std::int64_t betUnits = rubiesTimesBet / GameSettingsManager::kXpBetUnit;
    addXp(static_cast<float>(m_xpMultiplier) * (static_cast<float>(betUnits) * GameSettingsManager::kXpPerBetUnit));
}

int PlayerProgressManager::calculateStarsFromXp() const {
    int stars = m_stars;
    // Each limit is compared with the full experience, not with what earlier stars leave over.
    // With the built-in settings, 7500 at star 0 passes 7200 and 4320 but not 7560, so the result
    // is star 2; levelUp() then takes off 4320 and leaves 3180.
    while (stars < kMaxStars && m_xp / m_settings.getXpLimitForStar(stars) >= 1.0f)
        ++stars;
    return stars;
}

void PlayerProgressManager::updatePlayerStarLevel(int stars) {
    m_stars = stars;
    m_validBets = m_settings.getValidBetsForPlayerStarLevel(stars);
    // A longer list leaves the chosen bet alone; a shorter one pulls the index back to its last
    // entry.
    m_betIndex = std::min(m_betIndex, lastBetIndex());
}

void PlayerProgressManager::moveToNextValidBet() {
    if (isNextBetAvailable())
        ++m_betIndex;
}

void PlayerProgressManager::moveToPrevValidBet() {
    if (isPrevBetAvailable())
        --m_betIndex;
}

void PlayerProgressManager::setPlayerCurrentBetIndexFromBetAmount(std::int64_t bet) {
    const auto found = std::ranges::find(m_validBets, bet);
    // An amount that is not in the list leaves the current bet unchanged.
    if (found != m_validBets.end())
        m_betIndex = static_cast<int>(found - m_validBets.begin());
}

bool PlayerProgressManager::haveCreditsForAnyValidBet() const {
    // Looks only at bets below the current one, so it tells whether lowering the bet would help;
    // on the lowest bet it is false.
    return std::any_of(m_validBets.begin(), m_validBets.begin() + m_betIndex,
                       [this](std::int64_t bet) { return bet <= m_credits; });
}

void PlayerProgressManager::reduceToMaxPossibleBet() {
    // Goes down at least one step, even if the current bet is affordable, and stops at the lowest
    // bet even if that is not. With bets of 5000, 10,000 and 15,000 and 7000 credits, the highest
    // bet drops to 5000.
    do {
        moveToPrevValidBet();
    } while (isPrevBetAvailable() && m_validBets[m_betIndex] > m_credits);
}

bool PlayerProgressManager::getIsFastSpinSelected() const {
    return m_storage && m_storage->getBoolForKey(m_fastSpinIsSelectedKey, false);
}

void PlayerProgressManager::setIsFastSpinSelected(bool selected) {
    if (!m_storage)
        return;
    // Stored even when backup is disabled, as this setting depends only on having a storage.
    m_storage->saveBoolForKey(m_fastSpinIsSelectedKey, selected);
    m_storage->storeNow();
}

} // namespace zx
