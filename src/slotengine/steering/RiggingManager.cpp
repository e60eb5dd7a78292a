/*
 * Chooses a rig option for each spin and keeps the per-session and per-day counts that the choice
 * depends on. The constructor loads the configuration, draws where each spin-number option begins
 * and starts the first session; coming to the foreground starts another. startSpin() must run
 * before the getters are asked, as it fills m_selected and m_isRigActive.
 */
#include "slotengine/steering/RiggingManager.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModule.h"
#include "core/common/Json.h"
#include "engine/base/Clock.h"
#include "engine/files/Settings.h"
#include "slotengine/player/PlayerProgressManager.h"
#include "slotengine/spin/RandomNumberGenerator.h"
#include "slotengine/steering/PlayerTypeManager.h"
#include "slotengine/steering/RiggingParser.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace zx {
namespace {

constexpr const char* kSessionCountKey = "PER_DAY_SESSION_COUNT_FOR_RIGGING";
constexpr const char* kDayStartKey = "PER_DAY_SESSION_START_TIMESTAMP_FOR_RIGGING";

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMillisecondsPerDay = kMillisecondsPerSecond * 60 * 60 * 24;

// 0 when absent or not a number.
std::int64_t readDayStart() {
    const std::string text = engine::settings().getString(kDayStartKey);
    std::int64_t timestamp = 0;
    // Without a readable number from_chars leaves timestamp as it was, at 0.
    std::from_chars(text.data(), text.data() + text.size(), timestamp);
    return timestamp;
}

} // namespace

RiggingManager::RiggingManager(const PlayerProgressManager& player, const PlayerTypeManager& playerType,
                               const std::string& path)
    : m_player(player), m_playerType(playerType), m_configuration(RiggingParser::parseRiggingData(Json::load(path))) {
    generateRigOptionContainer();
    startSession();
    m_foreground = engine::listen(kAppComesForeground, kDefaultPriority, [this] { startSession(); });
}

std::int64_t RiggingManager::getCurrentTimestamp() {
    return static_cast<std::int64_t>(engine::wallClock() * kMillisecondsPerSecond);
}

bool RiggingManager::isSessionInNewDay(std::int64_t now, std::int64_t start) {
    // A day is 24 hours from the stored start and not a calendar day: a start at 20:00 lasts until
    // 20:00 on the next day.
    return start <= now - kMillisecondsPerDay;
}

// From the first half, which leaves the second half for more tries when a spin cannot be rigged.
int RiggingManager::getRandomNumberInRangeBySelector(RiggingRange range) {
    return RandomNumberGenerator::getRandomInteger(range.low, std::midpoint(range.low, range.high));
}

void RiggingManager::generateRigOptionContainer() {
    if (!m_configuration.spinNumberRig.isActivated)
        return;
    m_spinNumberOptions = m_configuration.spinNumberRig.options;
    // Only the low end moves. For 10 to 20 the draw is made from 10 to 15; if it gives 13, spin 13
    // is the first to be rigged and 14 to 20 remain for further tries.
    for (RigOption& option : m_spinNumberOptions)
        option.range.low = getRandomNumberInRangeBySelector(option.range);
}

void RiggingManager::startSession() {
    engine::Settings& settings = engine::settings();
    // The spin count begins again, but m_spinNumberOptions is not refilled, so an option that was
    // used stays used in later sessions of this run.
    m_sessionSpinCount = 0;
    m_perDaySessionCount = settings.getInt(kSessionCountKey);

    const std::int64_t now = getCurrentTimestamp();
    if (isSessionInNewDay(now, readDayStart())) {
        settings.setString(kDayStartKey, std::to_string(now));
        m_perDaySessionCount = 0;
    }
    // Raised after the reset, so the first session of a day is number 1 and a limit of 2 admits
    // two sessions.
    settings.setInt(kSessionCountKey, ++m_perDaySessionCount);
    settings.flush();
}

void RiggingManager::startSpin() {
    // Counted before the choice, so the first spin of a session has number 1.
    ++m_sessionSpinCount;
    setRiggingState();
}

bool RiggingManager::isRiggingEnabledForCurrentSpin() const {
    return m_isRigActive && m_playerType.getPlayerType() != PlayerType::Casino;
}

void RiggingManager::removeRiggedOption() {
    // Goes by the current spin number and drops every option that covers it, so it has to be
    // called before the next startSpin().
    std::erase_if(m_spinNumberOptions,
                  [this](const RigOption& option) { return option.range.contains(m_sessionSpinCount); });
}

void RiggingManager::setRiggingState() {
    // Low credits go first, and if they select an option the spin numbers are not looked at. When
    // neither selects one, m_selected keeps its old value, which is why getRigType() first asks
    // whether rigging is on.
    m_isRigActive = setLowCoinsRiggingState() || setSpinNumberRiggingState();
}

bool RiggingManager::setLowCoinsRiggingState() {
    const CoinBasedRiggingDatum& rig = m_configuration.lowCoinRig;
    return rig.isActivated && !m_player.isPayingUser() &&
           CommonModule::getInstance()->getDaysPassedFromInstallation() <= rig.daysFromInstallation &&
           selectOption(rig.options, m_player.getCredits());
}

bool RiggingManager::setSpinNumberRiggingState() {
    return m_configuration.spinNumberRig.isActivated && isRigLimitCheckPassed() &&
           selectOption(m_spinNumberOptions, m_sessionSpinCount);
}

bool RiggingManager::selectOption(const std::vector<RigOption>& options, std::int64_t value) {
    // Where ranges overlap, the earlier option in the list wins.
    const auto found =
        std::ranges::find_if(options, [value](const RigOption& option) { return option.range.contains(value); });
    if (found == options.end())
        return false;
    // A copy, so clearing its special offer leaves the option in the list as it was.
    m_selected = *found;
    return true;
}

bool RiggingManager::isRigLimitCheckPassed() const {
    return isDayLimitCheckPassed() || m_playerType.isInFirstTimeUserExperience();
}

bool RiggingManager::isDayLimitCheckPassed() const {
    const int day = CommonModule::getInstance()->getDaysPassedFromInstallation();
    for (const RiggingDayLimit& limit : m_configuration.spinNumberRig.dayLimits) {
        if (limit.days.contains(day)) {
            // The first limit that covers the day decides alone. A probability of 30 passes for
            // draws from 1 to 30, and the draw is repeated at each spin, not once a session.
            return limit.probability > 0 && RandomNumberGenerator::getRandomInteger(1, 100) <= limit.probability &&
                   m_perDaySessionCount <= limit.maxSessionsPerDay;
        }
    }
    return false;
}

} // namespace zx
